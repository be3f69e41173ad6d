/*
 * Plays complete games by pressing the controls, with a scripted shopkeeper in the player's place.
 * Each test calls begin first and then playUntil, which steps the shopkeeper until the goal scene,
 * a bankruptcy or a week past the limit, and fails on the last two.
 */
#include <iostream>

#include "core/state/money.h"
#include "support/playtest.h"
#include "support/scripted_player.h"

namespace qv::test {
namespace {

class WholeGame : public Playtest {
protected:
    // Past the tutorial, in the second slot.
    void begin(const char* level) {
        install(startedGame());
        press("PLAY GAME", "slot2", level, "character5");
    }

    void playUntil(const std::string& goal, int lastWeek) {
        ScriptedPlayer shopkeeper(*harness);
        while (scene() != goal && scene() != "event_bankrupt" && g().GT <= lastWeek) shopkeeper.step();
        std::cout << "week " << g().GT << ": size " << player().SS << ", cash " << dollars(player().CN) << '\n';
        ASSERT_EQ(scene(), goal) << "in week " << g().GT;
    }
};

class Round : public WholeGame, public testing::WithParamInterface<const char*> {};

TEST_P(Round, IsPlayedToTheWinningPoint) {
    begin(GetParam());
    playUntil("event_winner", 100);
    // The largest CN among the records counts here, so the round may be won by another than the
    // player, who needs only to pass 500,000.
    EXPECT_GE(std::ranges::max(myData().p, {}, &storeRecord::CN).CN, 5'000'000);
    EXPECT_GT(player().CN, 500'000) << "a sound shopkeeper should at least keep up";
}

INSTANTIATE_TEST_SUITE_P(AtEveryLevel, Round, testing::Values("BEGINNER", "INTERMEDIATE", "EXPERT", "MASTER"));

TEST_F(WholeGame, GoesThroughEveryWinningPointToTheEnd) {
    begin("BEGINNER");
    playUntil("event_gameover", 1500);
    EXPECT_EQ(g().WP, 1'000'000'000);
    EXPECT_GT(player().SS, 5);
    EXPECT_GT(myData().HS[code(Level::Beginner)], 0);

    press("OK");
    restart();
    // The ended game must come back from its slot after a restart.
    press("PLAY GAME", "slot2", "done", "OK");
    EXPECT_EQ(scene(), "event_gameover");
}

}  // namespace
}  // namespace qv::test
