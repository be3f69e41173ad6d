/*
 * Does the work that screens share as they are shown, hidden and sent keys. Keys are listened for
 * only on a Google build outside the simulator, from the moment the screen has arrived until it
 * starts to leave. The back key goes to the first that takes it: an open notice, then a hook in
 * `doNext`, then the screen's goBack().
 */
#include "core/kit/screen.h"

#include <fmt/core.h>

namespace qv {

Screen::Screen(Group& parent, App& app) : Scene(parent), myApp(app), game(app.game), view(add<Group>()) {
    myApp.log(myApp.scenes.currentName() + ": create");
}

void Screen::show(Phase phase) {
    if (phase == Phase::Will) return willShow();
    if (myApp.config.isGoogle && !myApp.myDevice.isSimulator) {
        stage().addKeyListener(*this, [this](const engine::KeyEvent& event) { return onKeyEvent(event); });
    }
    didShow();
    myApp.logMemory();
}

void Screen::hide(Phase phase) {
    if (phase != Phase::Will) return;
    stage().removeKeyListeners(*this);
    // Also ends a fadeSoon() still waiting, as its timer hangs on a blocker in this group.
    effects_.remove();
    willHide();
}

void Screen::fadeSoon(const char* scene, const Params& params) {
    addBlocker(effects()).after(5ms, [this, scene, params] { myApp.gotoScene(scene, kFade, params); });
}

Group& Screen::effects() {
    // Made at first use, and made again if it is needed after hide() has removed it.
    if (!effects_) {
        effects_ = myApp.effects.add<Group>();
        // The group lies in the app's effects layer and not under this screen, so it has to be
        // tied to it.
        effects_->removeWith(*this);
    }
    return *effects_;
}

bool Screen::onKeyEvent(const engine::KeyEvent& event) {
    const bool down = event.phase == engine::KeyEvent::Down;
    myApp.log(fmt::format("{}: key {} {}", myApp.scenes.currentName(), down ? "down" : "up", keyName(event.key)));
    if (event.key == engine::Key::volumeUp || event.key == engine::Key::volumeDown) {
        if (down) myApp.audio.changeVolume(event.key == engine::Key::volumeUp ? 1 : -1);
        return false;  // the system may want the volume keys too
    }
    if (event.key != engine::Key::back) return false;  // the digits belong to a number pad alone
    // Acts on the press alone, but the release is reported as handled too.
    if (down && !myApp.popup.closeNotice() && !myApp.doNext.run()) goBack();
    return true;
}

void Screen::showBubble(const BubbleOptions& options, Group* within) {
    removeBubble();
    bubble_ = (within ? *within : view).add<Bubble>({}, options);
}

void Screen::removeBubble() {
    if (bubble_) bubble_->dismiss();
}

void Screen::tip(HelpTopic topic) {
    removeBubble();
    if (help_) return;
    // The panel covers the screen only once it has arrived; this covers it on the way in and out too.
    Button& blocker = addBlocker(*this);
    help_ = myApp.services.openHelp(myApp, *this, topic);
    blocker.removeWith(*help_);
}

}  // namespace qv
