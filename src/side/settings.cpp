// The sound setting, feedback, and the way to the maker's pages.
#include "core/kit/screen.h"
#include "side/scenes.h"
#include "side/side_frame.h"

namespace qv {
namespace {

constexpr ButtonLook kCircle{kSubMenuSheet, 1, 2, {52, 52}};
constexpr Size kLinkBar{186, 32};
constexpr Color kLinkBlue{0.26, 0.53, 0.94};

struct Face {
    const char* label;
    int icon;
};

// SFX is looked at first: with it off the face reads "Sound Off", whatever MFX says. "Music Off"
// therefore means that the effects are still on.
Face soundFace(const SaveRoot& myData) {
    if (!myData.SFX) return {"Sound Off", 6};
    return myData.MFX ? Face{"Sound On", 5} : Face{"Music Off", 7};
}

class Settings : public Screen {
public:
    Settings(Group& parent, App& app) : Screen(parent, app), config(app.config) {
        addSideFrame(view);
        addSideTitle(view, "Settings & More");
        addSubMenuClose(view, [this] { goBack(); });

        showSoundButton();
        // Tells the games screen to lead back here when it is closed, instead of home.
        addCircle(1, "Games", {"Games", 10}, [this] { fadeSoon("moregames", {{{"gonext", "acOption"}}}); });
        addCircle(2, "Feedback", {"Feedback", 9}, [this] { sendFeedback(); });
        addCircle(3, "More", {"More", 8}, [this] { myApp.gotoScene("helmox", kCrossFade); });

        addLink(-1, "notice", config.notice, config.makerUrl);
        addLink(1, "Privacy Policy", "Privacy Policy", config.privacyUrl);
    }

private:
    // Places count from 0 and lie 98 apart, so the four circles stand at x 93, 191, 289 and 387.
    // The label hangs 42 below the centre as a child of the button.
    Button& addCircle(int place, const char* name, Face face, Action onRelease) {
        Button& button =
            addIconButton(view, {93 + 98 * place, 142}, name, kCircle, kSubMenuSheet[face.icon], std::move(onRelease));
        addText(button, {0, 42}, face.label, {.size = fontsize + 1});
        return button;
    }

    // Side is -1 for left and 1 for right, 100 from the centre. The network is checked on the tap,
    // not when the screen is built.
    void addLink(int side, const char* name, const std::string& label, const std::string& url) {
        Button& link = addTouchArea(view, {kCenter.x + 100 * side, 260}, name, kLinkBar, [this, url] {
            if (requireNetwork()) myApp.system.openURL(url);
        });
        // The bar is added before the label, which would otherwise be covered by it.
        link.add<engine::Polygon>({}, engine::roundedRectangle(kLinkBar, 12), kLinkBlue);
        addText(link, {}, label, {.color = mycolor::kWhite, .maxWidth = kLinkBar.w - 14});
    }

    // The label and icon are fixed when a button is made, so a change of setting replaces the
    // whole button. The constructor calls this too, when there is no earlier one.
    void showSoundButton() {
        soundButton_.remove();
        soundButton_ = addCircle(0, "sound", soundFace(game.myData), [this] { nextSoundSetting(); });
    }

    // Steps through three states: all on, music off, all off, and round again. Coming back from
    // silence sets both flags and restarts the theme; the step to all off has no music left to
    // stop.
    void nextSoundSetting() {
        SaveRoot& myData = game.myData;
        if (!myData.SFX) {
            myData.SFX = myData.MFX = true;
            myApp.audio.playTheme();
        } else if (myData.MFX) {
            myData.MFX = false;
            myApp.audio.stopAll();
        } else {
            myData.SFX = false;
        }
        hasChanged = true;
        showSoundButton();
    }

    // Both checks come before the mail dialog, and each explains itself to the player when it
    // fails.
    void sendFeedback() {
        if (!requireNetwork()) return;
        if (myApp.myDevice.isSimulator) return tell({210, 140}, "Sorry, this feature is not available on Simulator.");
        myApp.system.showMailDialog(config.emailHelmo, "Feedback on Quarvelia", "Here's my feedback: ");
    }

    // Callers must stop on false; the player has been told by then.
    bool requireNetwork() {
        if (myApp.myDevice.networkConnection()) return true;
        tell({260, 170}, "It appears that you are not connected to the Internet at this time. Please try again later.");
        return false;
    }

    void tell(Size size, const char* text) { showDialog(Message{.size = size, .text = text, .hides = {&view}}); }

    // Writes just when the sound button was used. It is called both on leaving for another screen
    // and when the game ends with this one open, so the change is kept either way.
    void saveChange() {
        if (hasChanged) myApp.saveRoot();
    }

    void willHide() override { saveChange(); }
    void willExit() override { saveChange(); }

    void goBack() override { myApp.gotoScene("home", kCrossFade); }

    const Config& config;
    Ref<Button> soundButton_;
    bool hasChanged = false;
};

}  // namespace

void addSettings(App& myApp) { myApp.addScene<Settings>("acOption"); }

}  // namespace qv
