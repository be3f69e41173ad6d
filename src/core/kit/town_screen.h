#pragma once

#include "core/kit/screen.h"

namespace qv {

// A screen of the player's turn: it stands on the shared frame and is entered and left through the town map.
class TownScreen : public Screen {
public:
    static constexpr Point kTitle{70, 31};
    static constexpr Point kHeading{274, 31};  // between the title and the menu button

    // Adds the title picture, the menu button and the tip button.
    TownScreen(Group& parent, App& app, const char* titlePicture, HelpTopic topic);

protected:
    Button& tipButton;

    // Called in the first game as the map opens.
    virtual void advanceTutorial() {}
    // Moves the tutorial on, but only from that step.
    void stepTutorial(TutorialStep from, TutorialStep to);
    bool isTutorialWeek(int week) const { return game.myData.isFirstGame() && game.g.GT == week; }

    void didShow() override;
    void goBack() final;
    void willExit() final { myApp.saveAll(); }
};

// "Bank: $1,200".
std::string bankLine(const storeRecord& store);

}  // namespace qv
