/*
 * Plays through the town menu and checks where it leads, when the game is written to disk and what
 * ending a turn asks first. Most tests go through resume(), which loads a saved game and discards
 * the effects of getting there, so that takeEffects() reports just what the test itself caused.
 * Since takeEffects() also empties the list, the order of presses and checks is part of each
 * expectation. Loaded dice show whether an action drew a random number.
 */
#include "support/playtest.h"

namespace qv::test {
namespace {

using drive::Effects;
using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;

class TownMenu : public Playtest {
protected:
    // Emptying the effects at the end lets a test compare exact lists from its first press on.
    void resume(const SaveRoot& root = startedGame()) {
        install(root);
        press("PLAY GAME", "slot1");
        takeEffects();
    }
};

TEST_F(TownMenu, SavesOnLeavingAnyPlaceButTheBank) {
    resume();
    press("wholesalerTouch");
    EXPECT_EQ(takeEffects(), Effects{"stop audio"});
    press("menu", "bankTouch");
    EXPECT_EQ(takeEffects(), (Effects{"stop audio", "write g1.json", "write p1.json"}));
    press("menu", "laborTouch");
    // The bank is the place being left here, so the audio stops but nothing is written.
    EXPECT_EQ(takeEffects(), Effects{"stop audio"});
    // Each pass checks the save made on leaving the previous place: the first covers labor, the
    // last insurance. The bank has to stay at the end, as leaving it would write nothing.
    for (const char* next :
         {"storeTouch", "accountingTouch", "buildingTouch", "marketingTouch", "insuranceTouch", "bankTouch"}) {
        press("menu", next);
        EXPECT_THAT(takeEffects(), Contains("write p1.json")) << "before " << next;
    }

    back();
    harness->wait(1s);
    EXPECT_EQ(takeEffects(), Effects{"sound SND/mp3Theme.mp3"});
    back();
    // Leaving for the title screen also writes data.json, which moving between places did not.
    EXPECT_EQ(takeEffects(),
              (Effects{"stop audio", "write g1.json", "write p1.json", "write data.json", "sound SND/mp3Theme.mp3"}));
    EXPECT_EQ(scene(), "home");
}

TEST_F(TownMenu, EachBuildingLeadsToItsScreen) {
    resume();
    const std::pair<Point, const char*> buildings[] = {
        {{365, 85}, "myStore"},     {{415, 190}, "accounting"}, {{330, 250}, "bank"}, {{170, 240}, "building"},
        {{250, 155}, "wholesaler"}, {{250, 50}, "marketing"},   {{75, 195}, "labor"}, {{135, 100}, "insurance"}};
    for (const auto& [at, name] : buildings) {
        // Taps map coordinates rather than a control's name, so the touch areas themselves are
        // tested.
        harness->tap(at);
        settle();
        EXPECT_EQ(scene(), name);
        press("menu");
    }
}

TEST_F(TownMenu, OpenedAgainWhileSlidingOutItEndsOpenWithOnePrompt) {
    press("PLAY GAME", "character1");
    // The waits let the back key arrive at different moments of the slide, from its very start to
    // 540 ms in.
    for (auto delay : {0ms, 30ms, 300ms, 540ms}) {
        touch("wholesalerTouch");
        EXPECT_FALSE(canPress("endTurn"));
        harness->wait(delay);
        harness->key(engine::Key::back);
        harness->wait(1400ms);
        EXPECT_THAT(texts(), Contains(HasSubstr("Go to WHOLESALER")).Times(1));
        EXPECT_THAT(images(), Contains("PNG/steam20x60.png").Times(testing::AllOf(testing::Gt(0), testing::Le(3))));
        EXPECT_TRUE(canPress("home"));
    }
}

TEST_F(TownMenu, SurvivesAResumeBeforeTheTitleScreenHasTidiedUp) {
    press("PLAY GAME", "character1");
    touch("home");
    harness->wait(470ms);
    touch("PLAY GAME");
    harness->wait(2s);
    EXPECT_TRUE(canPress("endTurn"));
}

TEST_F(TownMenu, WarnsBeforeEndingTheTurnAndCancelChangesNothing) {
    resume();
    // The second column is the stock of product 1: 99 leaves the store short of full and 100 fills
    // it. With a permit and an empty store, both warnings are joined in one text.
    const std::tuple<int, int, const char*> cases[] = {{0, 99, "Your store is not 100% full."},
                                                       {1, 100, "now? You haven't started construction."},
                                                       {1, 0, "not 100% filled, and"}};
    // Forgets earlier draws, so that the empty list after the loop proves that a cancelled turn
    // rolled nothing.
    dice.asked.clear();
    for (const auto& [permits, stock, warning] : cases) {
        player().PMT = permits;
        player().U[1] = stock;
        press("endTurn");
        EXPECT_THAT(texts(), Contains(HasSubstr(warning)));
        // Both ways out of the prompt are covered: the back key when there is a permit, the button
        // when there is none.
        permits > 0 ? back() : press("CANCEL");
    }
    EXPECT_THAT(dice.asked, IsEmpty());
    EXPECT_THAT(takeEffects(), IsEmpty());

    player().PMT = 0;
    player().U[1] = 100;
    // With a full store and no permit there is no prompt, so one press ends the turn.
    press("endTurn");
    const Effects save{"write g1.json", "write p1.json", "write data.json"};
    // All three files are written twice before the audio stops.
    EXPECT_EQ(takeEffects(), (Effects{save[0], save[1], save[2], save[0], save[1], save[2], "stop audio"}));
    EXPECT_THAT(texts(), Contains("Week 2"));
}

TEST_F(TownMenu, TheTurnIsSavedBeforeNewsOfARival) {
    SaveRoot root = startedGame();
    root.g.GT = 7;
    resume(root);
    // A mark set in the running game alone. Finding it again after the reload below proves that
    // the save came before the event screen.
    player().UP[9] = 777;
    dice.asked.clear();
    // The second number, 4, picks the rival, which is why player4.png is expected.
    dice.load({6, 4});
    press("endTurn", "YES");
    ASSERT_EQ(scene(), "event_op");
    EXPECT_EQ(dice.asked.at(1), (LoadedDice::Range{2, 6})) << "any store but the player's";
    EXPECT_THAT(images(), Contains("PNG/player4.png"));
    back();
    press("PLAY GAME", "slot1");
    EXPECT_EQ(player().UP[9], 777);
}

}  // namespace
}  // namespace qv::test
