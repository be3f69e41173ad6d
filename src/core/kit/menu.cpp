/*
 * Slides the town map in and out and turns its taps into scene changes, saves and the end of the
 * turn. The map is built once and kept parked between openings, while open_ is made anew each time
 * and carries the blocker, the back key's hook and the theme's timer. Every way out passes through
 * slideClose(), which drops open_ first.
 */
#include "core/kit/menu.h"

#include "core/kit/app.h"
#include "core/kit/map_prompts.h"
#include "core/kit/week_flow.h"
#include "core/kit/widgets.h"

namespace qv {
namespace {

// With the centre at half the screen's width, this is 1.625 widths from the left, far enough right
// to hide a map one screen wide.
constexpr Point kParked{3.25 * kCenter.x, kCenter.y};

// The default stands for both warnings at once; None does not get here, as askToEndTurn() ends the
// turn before asking.
Question warningFor(TurnWarning warning) {
    const std::string sure = "Are you sure you want to end your turn now? ";
    switch (warning) {
        case TurnWarning::UnusedPermit: return {{260, 200}, sure + "You haven't started construction."};
        case TurnWarning::StoreNotFull: return {{260, 200}, sure + "Your store is not 100% full."};
        default: return {{260, 230}, sure + "Your store is not 100% filled, and you haven't started construction."};
    }
}

}  // namespace

void Menu::create() {
    remove();
    map_ = layer_.add<TownMap>(kParked, myApp.game.player.CH,
                               TownMap::Handlers{
                                   .onPlace = [this](const std::string& scene) { changePlace(scene); },
                                   .onEndTurn = [this] { askToEndTurn(); },
                                   .onHome = [this] { changeHome(); },
                               });
    map_->visible = false;
}

void Menu::remove() {
    open_.remove();
    map_.remove();
}

void Menu::show() {
    if (!map_) create();
    open_.remove();
    // The screen takes no tap from now on, though the map needs half a second to cover it.
    open_ = addBlocker(layer_);
    // Sent behind the map, or it would take the map's own taps as well.
    open_->toBack();
    myApp.doNext.add(*open_, [this] { changeHome(); });
    // The timer belongs to open_, so closing the map within a second and a half keeps the theme
    // from starting.
    open_->after(1500ms, [this] { myApp.audio.resumeTheme(); });

    map_->wake(mapPrompt(myApp.game));
    map_->visible = true;
    map_->animate({.x = kCenter.x, .time = 500ms});
}

void Menu::slideClose(Action whenParked) {
    open_.remove();
    myApp.audio.stopAll();
    map_->rest();
    // Runs once the slide is over; hiding the map any sooner would cut the movement short.
    auto park = [this, whenParked = std::move(whenParked)] {
        map_->visible = false;
        if (whenParked) whenParked();
    };
    map_->animate({.x = kParked.x, .time = 500ms, .delay = 50ms, .onComplete = std::move(park)});
}

void Menu::changePlace(const std::string& scene) {
    const std::string current = myApp.scenes.currentName();
    slideClose();
    // Tapping the place already shown just closes the map, with no save and no change of scene.
    if (scene == current) return;
    checkSave(current);
    myApp.gotoScene(scene, kFade);
}

void Menu::checkSave(const std::string& scene) {
    // Nothing can be changed at the bank.
    if (TownMap::isPlace(scene) && scene != "bank") myApp.saveSlot();
}

void Menu::changeHome() {
    myApp.box.visible = false;
    // The map is dropped once parked, so the next show() builds a new one for whichever game is
    // open then. This call also has to come before goHome(): it stops all sound, which would
    // silence the theme that goHome() starts.
    slideClose([this] { remove(); });
    myApp.saveAll();
    myApp.goHome(kFade);
}

void Menu::askToEndTurn() {
    const TurnWarning warning = checkTurnWarning(myApp.game);
    if (warning == TurnWarning::None) return endTurn();
    Question question = warningFor(warning);
    question.secondLabel = "CANCEL";
    question.onYes = [this] { endTurn(); };
    myApp.popup.show(*open_, std::move(question));
}

void Menu::endTurn() {
    // Rolled before the save, so that anything the roll changes in the game is saved with it.
    const bool newsFirst = rollForNews(myApp.game);
    // The cards can be left by the back key; the game then comes back to the turn as it stands now.
    myApp.saveAll();
    if (newsFirst) {
        // The draw starts at 2, so store 1 is never the one passed on.
        myApp.gotoScene("event_op", kFade, {{{"op", myApp.game.dice.random(2, kStoreCount)}}});
    } else {
        startEndOfTurn(myApp);
    }
    slideClose();
}

}  // namespace qv
