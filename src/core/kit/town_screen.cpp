/*
 * Gives the screens of a turn their title, menu button and tip button. The menu button and the
 * back key both end in goBack(), which opens the town map.
 */
#include "core/kit/town_screen.h"

#include "core/state/money.h"

namespace qv {

TownScreen::TownScreen(Group& parent, App& app, const char* titlePicture, HelpTopic topic)
    : Screen(parent, app),
      tipButton(addRoundButton(view, kBottomRightButton, "tip", MenuIcon::Tip, [this, topic] { tip(topic); })) {
    addImage(view, kTitle, titlePicture, {108, 40});
    addRoundButton(view, kTopRightButton, "menu", MenuIcon::Menu, [this] { goBack(); });
}

void TownScreen::stepTutorial(TutorialStep from, TutorialStep to) {
    if (game.g.tut == from) game.g.tut = to;
}

// enterTown() and the close of a week hide the frame, so it is brought back here.
void TownScreen::didShow() { myApp.box.visible = true; }

void TownScreen::goBack() {
    if (game.myData.isFirstGame()) advanceTutorial();
    myApp.menu.show();
}

std::string bankLine(const storeRecord& store) { return "Bank: " + dollars(store.CN); }

}  // namespace qv
