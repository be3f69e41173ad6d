/*
 * Plays the auction from its card through the bid panel to the ranking, pressing controls by name
 * and reading back texts, scene, effects and the player's record. openBidPanel leaves each test on
 * the panel with a chosen amount of cash. The bid reaches AB only when the player goes on from the
 * panel's messages, so going back from them leaves AB at 0.
 */
#include "support/playtest.h"

namespace qv::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// In week 2 no card follows the bid.
class Bidding : public Playtest {
protected:
    // What can be bid is cash plus the credit of 200,000 in ML: -150,000 leaves 50,000, and
    // -200,000 leaves nothing.
    void openBidPanel(Money cash) {
        SaveRoot root = startedGame();
        root.g.GT = 2;
        root.g.AC = Auction::Open;
        root.p[kPlayer].CN = cash;
        root.p[kPlayer].ML = 200'000;
        install(root);
        enter("event_auction");
        press("OK");
        // Drops the effects of getting here, so that a test sees only its own.
        takeEffects();
    }
};

TEST_F(Bidding, ABidBeyondTheCreditIsLoweredOnYes) {
    openBidPanel(-150'000);
    EXPECT_THAT(texts(), Contains("Bank: -$150,000"));
    press("LESS", "up", "up", "down");
    EXPECT_THAT(texts(), Contains("41,250"));
    press("field", "8", "0", "0", "0", "0", "OK", "ENTER BID");
    EXPECT_THAT(texts(), Contains(HasSubstr("only afford $50,000.")));
    expectReadable(16);

    // Refusing the lower bid returns to the panel with the typed 80,000 still in place.
    press("NO");
    EXPECT_THAT(texts(), Contains("80,000"));
    EXPECT_THAT(takeEffects(), IsEmpty());

    press("ENTER BID", "YES");
    EXPECT_EQ(player().AB, 50'000);
    EXPECT_EQ(scene(), "rankorder");
    EXPECT_THAT(takeEffects(), Contains("sound SND/mp3Prip.mp3").Times(1));
}

TEST_F(Bidding, TheBackKeyTakesABidBackButLeavesFromThePad) {
    openBidPanel(500'000);
    press("ENTER BID");
    back();
    press("MORE", "ENTER BID");
    EXPECT_THAT(texts(), ElementsAre("Your bid of $125,000 has been submitted."));
    back();
    EXPECT_THAT(texts(), Contains("125,000"));
    EXPECT_EQ(player().AB, 0);

    press("field");
    back();
    EXPECT_EQ(scene(), "home");
    EXPECT_THAT(takeEffects(), Contains("stop audio"));
}

TEST_F(Bidding, TheKeyboardTypesABidOnThePadAlone) {
    openBidPanel(500'000);
    strike({SDLK_7, SDLK_RETURN});
    EXPECT_THAT(texts(), Contains("ENTER YOUR BID"));
    press("field");
    // The 9 is deleted again, and the keypad's 4 counts like the one in the top row, which leaves
    // 40,000.
    strike({SDLK_9, SDLK_DELETE, SDLK_KP_4, SDLK_0, SDLK_0, SDLK_0, SDLK_0, SDLK_RETURN});
    settle();
    EXPECT_THAT(texts(), Contains("40,000"));
    press("ENTER BID");
    // Return doesn't close the message; only the press below does.
    strike({SDLK_RETURN});
    EXPECT_THAT(texts(), ElementsAre("Your bid of $40,000 has been submitted."));
    press("dismiss");
    EXPECT_EQ(player().AB, 40'000);
}

TEST_F(Bidding, WithoutCreditThereIsNoBid) {
    openBidPanel(-200'000);
    press("MID", "ENTER BID");
    EXPECT_THAT(texts(), ElementsAre(HasSubstr("exceeded your loan limit")));
    expectReadable(16);
    back();
    EXPECT_THAT(texts(), Contains("0"));
    press("ENTER BID");
    EXPECT_THAT(takeEffects(), IsEmpty());
    press("dismiss");
    EXPECT_EQ(scene(), "rankorder");
    EXPECT_EQ(player().AB, 0);
}

TEST_F(Bidding, TheGrandSupremoDoublesWhatCountsButNotWhatIsPaid) {
    openBidPanel(500'000);
    // The message names twice the bid of 62,500, while AB keeps the single amount that is to be
    // paid.
    player().DBL = 25;
    press("MID", "ENTER BID", "dismiss");
    EXPECT_THAT(texts(), ElementsAre("Doubled!", HasSubstr("doubled your bid to $125,000.")));
    press("dismiss");
    EXPECT_EQ(scene(), "rankorder");
    EXPECT_EQ(player().AB, 62'500);
}

}  // namespace
}  // namespace qv::test
