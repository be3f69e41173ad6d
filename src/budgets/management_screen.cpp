/*
 * Builds the common frame of the budget screens and keeps their contents in step with the player's
 * record. When a screen is about to show, refresh empties the content group and has the subclass's
 * fill put it back, and then the tutorial prompt is placed. A button opens the choice dialog
 * through choose, which writes the new level into the record and refreshes. What must survive a
 * refresh therefore belongs in the record or a member, not in the content.
 */
#include "budgets/management_screen.h"

#include "core/kit/panel.h"

namespace qv {
namespace {

constexpr double kPortraitColumn = 112;
constexpr ButtonLook kActionLook{{"PNG/btn166x34.png", {166, 34}, 1}, 1, 2, {166, 34}};

constexpr std::array<Bounds, 4> kChoiceFrames{{{0, 0, 190, 42}, {192, 2, 34, 34}, {0, 42, 190, 42}, {192, 42, 34, 34}}};
constexpr ImageSheet kChoiceSheet{"PNG/btn190x42X.png", kChoiceFrames};

class ChoiceDialog : public Panel {
public:
    ChoiceDialog(Group& parent, Screen& host, const Levels& levels, double labelSize, std::function<void(int)> onChoice)
        : Panel(parent, host,
                {.size = {240, 260}, .hides = host.viewAndFrame(), .closeButton = {{kChoiceSheet, 2, 4, {34, 34}}}}) {
        // Five rows 52 apart, centred on the screen: the offsets are -104, -52, 0, 52 and 104. A
        // different number of levels would need a new starting point.
        Point at = kCenter - Point{0, 2 * 52};
        for (const Choice& level : levels) {
            // The level and the callback are captured by copy, because the button is pressed long
            // after this constructor has returned.
            addLabelButton(*this, at, level.label, labelSize, {kChoiceSheet, 1, 3, {190, 42}}, [this, onChoice, level] {
                onChoice(level.value);
                close();
            });
            at.y += 52;
        }
    }
};

}  // namespace

ManagementScreen::ManagementScreen(Group& parent, App& app, const ManagementOptions& options)
    : TownScreen(parent, app, options.titlePicture, options.topic),
      store(game.player),
      content(view.add<Group>()),
      showsBankLine_(options.showsBankLine) {
    addImage(view, {kPortraitColumn, 164}, options.portrait, kPortrait);
}

// The order matters: fill sets lastAction_, which showTipPrompt needs. The first fill also has to
// wait until here, since a base constructor cannot reach a subclass's override.
void ManagementScreen::willShow() {
    refresh();
    prompt();
}

void ManagementScreen::prompt() {
    if (isTutorialWeek(1)) showTipPrompt();
}

void ManagementScreen::showTipPrompt() {
    if (!lastAction_) return showBubble(tipPrompt());
    // The prompt covers the button's label, but its face would stick out on both sides.
    lastAction_->dim(0);
    BubbleOptions overTheButton = tipPrompt(317);
    // Brings the face back once the prompt is gone.
    overTheButton.onDismiss = [this] { lastAction_->dim(1); };
    showBubble(overTheButton);
}

void ManagementScreen::refresh() {
    content.removeChildren();
    if (showsBankLine_) addLine(kTitle.y, bankLine(store), 422);
    fill();
}

void ManagementScreen::addLine(double y, const std::string& text, double right) {
    // The text starts at 228, so the default right edge of 466 allows a width of 238, and 422
    // allows 194.
    addText(content, {kLeft, y}, text, {.size = fontsize + 1, .align = Align::Left, .maxWidth = right - kLeft});
}

void ManagementScreen::addCaption(const std::string& text) {
    addText(content, {kPortraitColumn, 299}, text, {.size = fontsize + 1});
}

LabelButton& ManagementScreen::addAction(double y, const char* label, Action onRelease) {
    return addLabelButton(content, {kLeft + kActionLook.size.w / 2 - 2, y}, label, fontsize + 2, kActionLook,
                          std::move(onRelease));
}

void ManagementScreen::addLastAction(double y, const char* label, Action onRelease) {
    lastAction_ = addAction(y, label, std::move(onRelease));
}

// The field is held by reference until the player picks a level, so it must outlive the dialog.
// Callers pass members of the store's record.
void ManagementScreen::choose(int& field, const Levels& levels, double labelSize) {
    budgetChanged = true;
    open<ChoiceDialog>(levels, labelSize, [this, &field](int value) {
        // Picking the level that is already set makes no sound and redraws nothing.
        if (field == value) return;
        field = value;
        myApp.audio.play(Sound::prip);
        refresh();
    });
}

void ManagementScreen::tell(Size size, const char* text) {
    showDialog(Message{.size = size, .text = text, .hides = everything()});
}

}  // namespace qv
