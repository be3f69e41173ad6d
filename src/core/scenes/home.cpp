// The title screen.
#include "core/kit/screen.h"
#include "core/kit/week_flow.h"
#include "core/scenes/button_column.h"
#include "core/scenes/scenes.h"
#include "core/state/game_init.h"
#include "engine/alert.h"

namespace qv {
namespace {

constexpr ButtonLook kRoundLook{{"PNG/btnHome52x52.png", {52, 52}, 3}, 1, 2, {52, 52}};
// The values are frame numbers in the sheet of kRoundLook and have to follow the picture.
enum Icon { kSettingsIcon = 3, kScoresIcon = 4, kExitIcon = 7, kAboutIcon = 8 };

// In its first weeks the first game is taken up without a look at the slots.
bool isEarlyInFirstGame(const SaveRoot& myData) { return myData.isFirstGame() && myData.g.GT < 5; }

// The buttons stay dead until didShow sets enabled_. The first tap on one that leads to another
// screen clears it again for all of them.
class Home : public Screen {
public:
    Home(Group& parent, App& app) : Screen(parent, app) {
        addColumnFrame(view);
        addWideButton(1, "PLAY GAME", [this] { playGame(); });
        addWideButton(2, "TIPS & HINTS", [this] { myApp.gotoScene("tips", kSlideRight); });
        addWideButton(3, "MORE GAMES", [this] { fadeSoon("moregames", {{{"gonext", "home"}}}); });
        if (myApp.config.isApple) {
            addIcon(-1, "about", kAboutIcon, leadsTo("helmo"));
        } else if (myApp.config.isGoogle) {
            addIcon(-1, "exit", kExitIcon, [this] { quit(); });
        }
        addIcon(0, "scores", kScoresIcon, leadsTo("myStats"));
        addIcon(1, "settings", kSettingsIcon, leadsTo("acOption"));
    }

private:
    void addWideButton(int row, const char* label, Action action) {
        addColumnButton(view, row, label, 182, firstTapOnly(std::move(action)));
    }

    // Place 0 is the middle, and each step is 62 to the side. The row is the fourth of the column,
    // 97 below the centre. The action is not wrapped here, so a caller that leaves the screen
    // passes it through firstTapOnly; the exit icon does not, as its question can be declined and
    // asked again.
    void addIcon(int place, const char* name, Icon icon, Action action) {
        addIconButton(view, columnRow(4) + Point{62 * place, 0}, name, kRoundLook, kRoundLook.sheet[icon],
                      std::move(action));
    }

    Action leadsTo(const char* scene) {
        return firstTapOnly([this, scene] { myApp.gotoScene(scene, kCrossFade); });
    }

    // The flag falls before the action runs, so a second tap cannot start another scene change on
    // top of the first.
    Action firstTapOnly(Action action) {
        return [this, action = std::move(action)] {
            if (!enabled_) return;
            enabled_ = false;
            action();
        };
    }

    void willShow() override { myApp.box.visible = false; }

    void didShow() override {
        // By then a map that was open has slid out.
        cleanUp_ = after(500ms, [this] { myApp.menu.remove(); });
        myApp.audio.resumeTheme();
        // In this case playGame can go straight into the game in slot 1, so the buttons wait as
        // long as the removal of the menu scheduled above.
        if (myApp.scenes.previousName() == "tips" && isEarlyInFirstGame(game.myData)) {
            after(500ms, [this] { enabled_ = true; });
        } else {
            enabled_ = true;
        }
    }

    // A removal still pending would otherwise strike a menu created after this screen was left.
    void willHide() override { cleanUp_.cancel(); }

    void goBack() override { quit(); }

    // SLP 0 means that no game was begun. If the game in slot 1 does not load, the player falls
    // through to the slots screen.
    void playGame() {
        if (game.myData.SLP == 0) return startTutorial();
        if (isEarlyInFirstGame(game.myData) && game.myData.slotIsUsed(1)) {
            if (const auto saved = myApp.files.loadSlot(1)) return resumeGame(myApp, 1, *saved);
        }
        myApp.gotoScene("newOrContinue", kSlideRight);
    }

    // Skips the choice of a level. SLP is set to 1 because the character screen saves into that
    // slot without asking; going back from there sets it to 0 again. The tutorial step comes after
    // the build, so that the build cannot overwrite it.
    void startTutorial() {
        game.myData.SLP = 1;
        game_init::build(game, Level::Beginner);
        game.g.tut = TutorialStep::Wholesaler;
        myApp.gotoScene("pickRole", kSlideRight);
    }

    void quit() {
        // The callback holds the system and not the screen, so it does not depend on the screen
        // still being there when the answer comes. Any button other than 1 leaves the game
        // running.
        engine::showAlert(stage(), "Exit Game?", "Are you sure you want to exit this game?",
                          [&system = myApp.system](int button) {
                              if (button == 1) system.requestExit();
                          });
    }

    bool enabled_ = false;
    engine::JobHandle cleanUp_;
};

}  // namespace

void addHome(App& myApp) { myApp.addScene<Home>("home"); }

}  // namespace qv
