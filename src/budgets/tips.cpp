// The help topics, to be read from the title screen.
#include <utility>

#include "budgets/help.h"
#include "budgets/scenes.h"
#include "core/kit/screen.h"
#include "core/rules/identity.h"

namespace qv {
namespace {

// Used for the icon of each entry and for the second picture that the end-turn entry lays over its
// disc, so the two stay the same size.
constexpr Size kIcon{44, 44};

// Two to a row.
constexpr Point entryCenter(int place) { return kCenter + Point{place % 2 == 0 ? -104 : 104, (place / 2 - 2) * 57}; }

class Tips : public Screen {
public:
    // Entries take their places in the order of the calls below, left before right and then down a
    // row, so moving a call moves its entry on the screen.
    Tips(Group& parent, App& app) : Screen(parent, app) {
        addFrame(view, kCenter, kLargeFrame);
        // One highlight box serves all the entries. It starts fully transparent, and highlight()
        // moves it to the tapped entry; being added before the entries, it lies beneath their
        // words and icons.
        current = boxGray(view, {}, {150, 20});
        current->alpha = 0;

        // With no player's owner set yet, the store picture is that of an owner drawn at random.
        const Owner owner = game.player.CH != Owner::None ? game.player.CH : Owner{game.dice.random(1, kStoreCount)};
        addTopic(HelpTopic::wholesaler, "PNG/i_wholesaler.png");
        addTopic(HelpTopic::store, ownerPicture("i_store", owner));
        addTopic(HelpTopic::insurance, "PNG/i_insurance.png");
        addTopic(HelpTopic::marketing, "PNG/i_marketing.png");
        addTopic(HelpTopic::labor, "PNG/i_labor.png");
        addTopic(HelpTopic::accounting, "PNG/i_accounting.png");
        addTopic(HelpTopic::building, "PNG/i_building.png");
        addTopic(HelpTopic::bank, "PNG/i_bank.png");
        // The ninth call, so place 8: 104 left of the centre and (8 / 2 - 2) * 57 = 114 below it.
        addEntry("Go Back", menuSheet[looks::kArrow.normal], [this] { leave(); }).rotation = 180;
        // This entry's icon is made of two pictures: the position of the disc that addTopic()
        // gives back is where the second one goes.
        const Point disc = addTopic(HelpTopic::endTurn, menuSheet[looks::kRound.normal]).position;
        addImage(view, disc, menuSheet[code(MenuIcon::EndTurn)], kIcon);
    }

private:
    // Both give the entry's icon.
    Image& addEntry(const char* label, Picture icon, Action onRelease) {
        const Point at = entryCenter(entries_++);
        addText(view, at - Point{30, 0}, label, {.size = fontsize + 3, .align = Align::Left});
        addTouchArea(view, at, label, {180, 50}, std::move(onRelease));
        return addImage(view, at - Point{62, 0}, std::move(icon), kIcon);
    }

    Image& addTopic(HelpTopic topic, Picture icon) {
        // The place is worked out here, before addEntry() counts entries_ up, so it is the one
        // that this entry is about to take.
        return addEntry(help::pagesOf(topic).title, std::move(icon), [this, topic, at = entryCenter(entries_)] {
            highlight(at);
            openTopic(topic);
        });
    }

    void highlight(Point at) {
        current->position = at;
        current->alpha = 0.2;
        current->animate({.alpha = 0, .delay = 600ms});
    }

    void openTopic(HelpTopic topic) {
        if (helpBox && !helpBox->isClosing()) return;  // another topic is on its way in
        helpOpen = true;
        // A panel still sliding out is taken down first, so that helpBox is the one panel on the
        // screen.
        helpBox.remove();
        helpBox = view.add<help::HelpPanel>({}, myApp, topic);
    }

    // The first back key is the topic's, even if its close button has sent it on its way already.
    void goBack() override {
        // The flag is cleared whatever the panel's state, so a second back key leaves the screen
        // even while the panel slides out. If the panel has already gone, the first one leaves.
        if (std::exchange(helpOpen, false) && helpBox) return helpBox->slideClose();
        leave();
    }

    void leave() {
        helpBox.remove();
        myApp.gotoScene("home", kSlideLeft);
    }

    Ref<Group> current;
    Ref<help::HelpPanel> helpBox;
    // Set when a topic opens and cleared by goBack() alone, so it can outlast the panel.
    bool helpOpen = false;
    int entries_ = 0;
};

}  // namespace

void addTips(App& myApp) { myApp.addScene<Tips>("tips"); }

}  // namespace qv
