/*
 * Plays the guided first game by pressing controls, and checks at each step which bubble is on
 * show by the words it opens with. The long test runs through two weeks, and its presses depend on
 * each other: one left out or moved changes which bubble comes next. Its detours leave a screen
 * without doing what was asked and expect the same prompt again. A second test loads a game
 * already begun and expects no prompt.
 */
#include <ranges>

#include "support/playtest.h"

namespace qv::test {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

class Tutorial : public Playtest {
protected:
    void expectBubble(const char* opening) { EXPECT_THAT(texts(), Contains(StartsWith(opening))) << scene(); }

    // The prompt is checked before the press, which may take it away. The place need not be the
    // one prompted, so a test can also take a wrong turn.
    void follow(const char* prompt, const char* place) {
        expectBubble(prompt);
        press(place);
    }

    // The bubble's own text is the last to be drawn. Of the others it may cover a button's label, and that whole.
    void expectTipPrompt() {
        const auto seen = harness->look().texts;
        // A failure here leaves this helper, but the test that called it goes on.
        ASSERT_THAT(seen.back().text, StartsWith("Tap on tips")) << scene();
        const Bounds bubble = engine::Transform::place(seen.back().bounds.center())(Bounds::anchored({130, 90}));
        // The last text is left out, as it would count as hidden by its own bubble.
        for (const drive::SeenText& text : seen | std::views::take(seen.size() - 1)) {
            const Bounds hidden = text.bounds.clippedTo(bubble);
            if (hidden.empty()) continue;
            EXPECT_THAT(text.text, testing::AnyOf("Change Budget", "Auto-Buy")) << scene();
            EXPECT_NEAR(hidden.w * hidden.h, text.bounds.w * text.bounds.h, 1) << text.text;
        }
    }

    void dismissTipPrompt() {
        expectTipPrompt();
        press("dismiss");
    }

    void readOnToTheSalesData() {
        // A failure anywhere earlier in the test also ends the loop, so it cannot go round for
        // ever on a screen that does not give way.
        while (scene() != "salesresult_3" && !HasFailure()) {
            const auto onShow = controls();
            const std::array ways{"done", "YES", "ENTER BID", "OK"};
            // The order of the ways decides, not that of the screen: where both are on show, done
            // is pressed before OK.
            const auto way = std::ranges::find_first_of(ways, onShow);
            ASSERT_NE(way, ways.end()) << scene();
            press(*way);
        }
    }
};

TEST_F(Tutorial, LeadsThroughTwoWeeks) {
    press("PLAY GAME", "character4");
    follow("Go to WHOLESALER and buy", "wholesalerTouch");
    expectBubble("Stocking a variety");
    press("menu");
    follow("Go to WHOLESALER and buy", "wholesalerTouch");  // nothing was bought
    press("row1", "buy", "MAX", "BUY", "menu");

    follow("Go to your STORE and set", "storeTouch");
    press("menu");
    follow("Go to your STORE and set", "bankTouch");  // no price was looked at
    press("menu");
    follow("Go to your STORE and set", "storeTouch");  // it was not the bank's turn
    follow("First, tap on the product", "row1");
    follow("Next, tap on edit icon", "edit");
    follow("Consider pricing", "MORE");
    EXPECT_THAT(texts(), Not(Contains(StartsWith("Consider pricing"))));
    press("SET PRICE", "menu");

    follow("Go to the BANK", "bankTouch");
    expectTipPrompt();
    // The menu works while the prompt about tips is still up.
    press("menu");
    follow("Go to MARKETING", "marketingTouch");
    press("menu");
    follow("Go to MARKETING", "marketingTouch");  // no budget was looked at
    follow("Tap on Change Budget", "Change Budget");
    press("TV");
    follow("Tap on Store Image", "row2");
    press("Change Budget", "Pleasant");
    follow("Tap on Public Service", "row3");
    // Closing the panel without a choice is enough to move on.
    press("Change Budget", "close", "menu");

    follow("Go to LABOR", "laborTouch");
    dismissTipPrompt();
    press("menu");
    follow("Go to LABOR", "laborTouch");  // the budget was not looked at
    press("Change Budget", "close", "menu");
    follow("Go to BUILDING", "buildingTouch");
    press("menu");
    follow("Go to BUILDING", "buildingTouch");  // nor was this one
    dismissTipPrompt();
    press("Change Budget", "Extra", "menu");
    follow("Tap to end your turn", "endTurn");

    readOnToTheSalesData();
    dismissTipPrompt();
    press("done");
    EXPECT_EQ(g().GT, 2);
    if (canPress("dismiss")) press("dismiss");  // the rivals may have emptied the wholesaler
    follow("Go to WHOLESALER and stock", "wholesalerTouch");
    dismissTipPrompt();
    press("row1", "buy", "MAX", "BUY", "menu");
    follow("Go to your STORE and check", "storeTouch");
    follow("When you price a product", "menu");
    follow("Go to INSURANCE", "insuranceTouch");
    dismissTipPrompt();
    press("menu");
    // Nothing but the bubble itself can be pressed while the last one is up.
    EXPECT_EQ(controls(), std::vector<std::string>{"dismiss"});
    follow("Once you finish", "dismiss");
    EXPECT_EQ(g().tut, TutorialStep::Done);
    press("marketingTouch");
    // The prompt about tips does not end with the tutorial's steps.
    dismissTipPrompt();

    press("menu", "endTurn");
    readOnToTheSalesData();
    press("done");
    EXPECT_EQ(g().GT, 3);
    EXPECT_THAT(texts(), Not(Contains(HasSubstr("Go to"))));
}

TEST_F(Tutorial, IsForTheFirstGameOnly) {
    SaveRoot root = startedGame();
    root.g.tut = TutorialStep::Bank;
    install(root);
    press("PLAY GAME", "slot1");
    EXPECT_THAT(texts(), Not(Contains(StartsWith("Go to"))));
    // In the guided game this visit moves on from the bank; here the step must stay as it was
    // loaded.
    press("bankTouch", "menu");
    EXPECT_EQ(g().tut, TutorialStep::Bank);
}

}  // namespace
}  // namespace qv::test
