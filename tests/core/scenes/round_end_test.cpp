/*
 * Checks how a round ends, from the ladder of winning points and the message built from a
 * RoundResult to the screens after the ranking. Two tests call the rules directly, while those on
 * Endings drive the scenes: closeWith installs a save of a closed week and leaves the ranking, and
 * the test then reads what is shown and written. As closeWith installs a save anew, changes to
 * myData must come after it.
 */
#include "core/rules/round_end.h"

#include "core/scenes/round_message.h"
#include "support/playtest.h"

namespace qv::test {
namespace {

using drive::Effects;
using testing::Contains;
using testing::HasSubstr;
using testing::Not;

TEST(RoundEnd, TheLadderHasEighteenRungs) {
    std::vector<Money> millions;
    // The step runs after the body, so 5 itself is not listed while the final point is. A ladder
    // that stopped rising would keep this loop from ending.
    for (Money point = 5e6; point < kFinalWinningPoint; millions.push_back(point / 1e6))
        point = nextWinningPoint(point);
    EXPECT_THAT(millions, testing::ElementsAre(10, 25, 50, 75, 100, 150, 200, 250, 300, 350, 400, 450, 500, 600, 700,
                                               800, 900, 1000));
}

TEST(RoundEnd, TheMessageNamesWhoeverIsFewest) {
    const std::string offer = "Do you want to set a new winning point and continue?";
    const std::string over = "The game is now over.  Better luck next time.";
    struct Case {
        int playersPlace, winners;
        bool final, record;
        std::string message;
    };
    // The smaller side is named: with 3 winners of 6 the winners are listed, with 4 the two losers
    // are. Whether one or two spaces stand before the offer is part of the expected text.
    const Case cases[] = {
        {1, 1, false, true, "Congratulations! You made a new high score of 250,000 and won this round.  " + offer},
        {1, 1, true, false, "Congratulations! You won the FINAL ROUND. The game is now over."},
        {2, 2, false, true,
         "Congratulations! You and Cass won this round.  You also made a new high score of 250,000.  " + offer},
        {1, 2, true, true,
         "Congratulations! You and Cass won the FINAL ROUND. You also made a new high score of 250,000. The game is "
         "now over."},
        {3, 6, false, true, "Congratulations! You and 5 other stores won this round.  " + offer},
        {2, 1, false, false, "Cass won this round.  " + offer},
        {2, 1, true, false, "Cass won the FINAL ROUND. " + over},
        {6, 3, false, false, "Cass, Siggy and Zunk won this round. " + offer},
        {5, 4, true, false, "You and Grix lost the FINAL ROUND.  " + over},
        {6, 4, false, false, "You and Grix lost this round. " + offer},
        {6, 5, true, false, "All the other stores won the FINAL ROUND.  " + over},
        {6, 5, false, false, "You lost this round. " + offer},
    };
    const Stores p = startedGame().p;
    for (const Case& c : cases) {
        RoundResult result{{kStores}, c.winners, c.playersPlace <= c.winners, c.final};
        // Moves the player from the front to the wanted place and leaves the rest in order: place
        // 3 turns 1, 2, 3, 4, 5, 6 into 2, 3, 1, 4, 5, 6.
        std::rotate(result.ranking.begin(), result.ranking.begin() + 1, result.ranking.begin() + c.playersPlace);
        EXPECT_EQ(roundMessage(p, result, c.record ? std::optional(250'000.0) : std::nullopt), c.message);
    }
}

class Endings : public Playtest {
protected:
    // Leaves the ranking of week 48 by its arrow.
    void closeWith(Money playersCash, Money rivalsCash, Money winningPoint) {
        SaveRoot root = startedGame();
        root.g.GT = 48;
        root.g.WP = winningPoint;
        root.g.SCR = ResumePoint::WeekClosed;
        root.p[kPlayer].CN = playersCash;
        root.p[3].CN = rivalsCash;
        install(root);
        enter("rankorder");
        press("done");
    }
};

TEST_F(Endings, TheRankingDecidesHowTheGameGoesOn) {
    // At -200'000 the game goes on and one less is bankruptcy, even with a rival far past the
    // winning point, so that check comes first. A rival ends the round at exactly 5e6, but not at
    // 4'999'999.
    const std::tuple<Money, Money, const char*> cases[] = {
        {-200'000, 4'999'999, "turnorder"}, {-200'001, 9e6, "event_bankrupt"}, {0, 5e6, "event_winner"}};
    for (const auto& [playersCash, rivalsCash, next] : cases) {
        closeWith(playersCash, rivalsCash, 5e6);
        EXPECT_EQ(scene(), next);
    }
}

TEST_F(Endings, ANewBestScoreIsWrittenAtOnce) {
    closeWith(12e6, 0, 5e6);
    EXPECT_EQ(takeEffects(), (Effects{"write data.json", "sound SND/mp3Goodness.mp3"}));
    EXPECT_THAT(images(), Contains("PNG/star30x30.png"));
    press("No");
    EXPECT_EQ(scene(), "home");
    // After a restart the score can only come from the saved file. The 250'000 equals the cash of
    // 12e6 divided by the 48 weeks of closeWith.
    restart();
    EXPECT_EQ(myData().HS[code(Level::Beginner)], 250'000);

    // Loading the slot shows the message again, now without a record: a score equal to the best is
    // no new high score.
    press("PLAY GAME", "slot1", "done");
    EXPECT_THAT(texts(), Contains(HasSubstr("Congratulations! You won this round.")));

    myData().HS[code(Level::Beginner)] = 250'001;
    enter("event_winner");
    EXPECT_EQ(myData().HS[code(Level::Beginner)], 250'001) << "a lower score does not replace it";

    // With 12e6 the player is past the winning point but behind 13e6, which counts as a loss and
    // earns no score.
    closeWith(12e6, 13e6, 5e6);
    EXPECT_EQ(myData().HS[code(Level::Beginner)], 0) << "nor does a loser's";
}

TEST_F(Endings, PlayingOnSavesTheNewPointAndAsksOnlyWinnersOnlineForARating) {
    // The last case is a loser with 1e6, who is not asked even online. Playing on still lifts the
    // point by one rung, from 50 to 75 million.
    const std::tuple<Money, bool, const char*> cases[] = {
        {60e6, false, "rateme"}, {60e6, true, "turnorder"}, {1e6, false, "turnorder"}};
    for (const auto& [cash, offline, next] : cases) {
        options.offline = offline;
        restart();
        closeWith(cash, 55e6, 50e6);
        press("Yes");
        EXPECT_EQ(texts(), std::vector<std::string>{"The new winning point is now set to $75,000,000."});
        back();
        EXPECT_EQ(scene(), next);
        EXPECT_EQ(myApp().files.loadSlot(1).value().g.WP, 75e6);
    }
}

TEST_F(Endings, TheFinalRoundEndsInFireworksThatStopWithTheScreen) {
    closeWith(1e9, 0, 1e9);
    // Drops the effects so far, so the count at the end covers only the 800 ms of fireworks and
    // the 2 s after leaving. A timer still running would raise it.
    takeEffects();
    touch("OK");
    harness->wait(800ms);
    EXPECT_THAT(texts(), Contains("You made it to the very end with $1 billion in profits!"));
    EXPECT_THAT(images(), Contains("PNG/fireExplode.png"));

    harness->key(engine::Key::back);
    EXPECT_THAT(images(), Not(Contains("PNG/fireExplode.png")));
    harness->wait(2s);
    EXPECT_EQ(std::ranges::count(takeEffects(), "sound SND/mp3Fireworks.mp3"), 2);
}

TEST_F(Endings, TheLastScreenSaysBillionExactlyOnlyOfAWinnerWhoHasExactlyThat) {
    const std::string won = "You made it to the very end with ";
    const char* dare = "You won Beginner.  Now can you beat Intermediate?";
    // The winning point makes a round final, not the cash: 1.9e9 still counts, while 2e9 in cash
    // against a point of 9e8 below does not. A rival's sum reads "over" even at exactly 1e9.
    const std::tuple<Money, Money, Money, std::string, std::string, std::string> cases[] = {
        {1e9, 0, 1e9, "Congratulations", won + "$1 billion in profits!", dare},
        {1e9 + 1, 0, 1e9, "Congratulations", won + "over $1 billion in profits!", dare},
        {2e9, 0, 1.9e9, "Congratulations", won + "over $1 billion in profits!", dare},
        {0, 1e9, 1e9, "Game Over", "Siggy made it to the very end with over $1 billion in profits!",
         "Kudos on playing to the end.  Ready for another try?"},
    };
    for (const auto& [playersCash, rivalsCash, winningPoint, title, sum, last] : cases) {
        closeWith(playersCash, rivalsCash, winningPoint);
        EXPECT_THAT(texts(), Contains(HasSubstr("the FINAL ROUND."))) << playersCash;
        touch("OK");
        harness->wait(800ms);
        EXPECT_EQ(texts(), (std::vector<std::string>{title, sum, last, "OK"})) << playersCash;
    }
    closeWith(2e9, 0, 9e8);
    EXPECT_THAT(texts(), Contains(HasSubstr("won this round.")));
}

TEST_F(Endings, TheWinnerIsDaredToTheNextLevel) {
    closeWith(1e9, 0, 1e9);
    const std::pair<Level, const char*> dares[] = {{Level::Beginner, "Now can you beat Intermediate?"},
                                                   {Level::Intermediate, "Now can you beat Expert?"},
                                                   {Level::Expert, "Now can you beat Master?"},
                                                   {Level::Master, "You're a true genius."}};
    for (const auto& [level, dare] : dares) {
        g().LV = level;
        enter("event_gameover");
        EXPECT_THAT(texts(), Contains(HasSubstr(dare)));
    }
}

TEST_F(Endings, BankruptcyInTheFirstGameBringsTheTutorialBack) {
    closeWith(-300'000, 0, 5e6);
    // Set after closeWith, which would replace it. The second round keeps the count of startedGame
    // and so ends at the usual choice.
    myData().GP = 1;
    press("OK", "PLAY GAME");
    EXPECT_EQ(scene(), "pickRole");

    closeWith(-300'000, 0, 5e6);
    press("OK", "PLAY GAME");
    EXPECT_EQ(scene(), "newOrContinue");
}

}  // namespace
}  // namespace qv::test
