/*
 * Checks how a round ends: judgeWeek gives the verdict, roundResult counts the winners, recordWin
 * keeps the best score and ratingIsDue tells whether to ask for a rating. The tests of the first
 * three load the varied game afresh for a row and then change the cash in it. The rating rows set
 * RA and WP on one and the same game.
 */
#include "core/rules/round_end.h"

#include "core/rules/rules_test.h"

namespace qv {
namespace {

using test::Exactly;
using RoundOver = test::RulesTest;

TEST_F(RoundOver, WhenTheRichestStoreReachesTheWinningPointUnlessThePlayerIsBankrupt) {
    struct Case {
        Money playersCash, richest;  // the player's credit limit is 350,000
        Verdict verdict;
    };
    // A debt of 350,000 is exactly at the limit and still plays on. One more is bankrupt, even in
    // a week when another store reaches the winning point.
    const Case cases[] = {
        {-350'000, 9'999'999, Verdict::PlayOn},
        {-350'000, 10'000'000, Verdict::RoundOver},
        {10'000'000, 9'999'999, Verdict::RoundOver},
        {-350'001, 10'000'000, Verdict::Bankrupt},
    };
    for (const Case& c : cases) {
        resume();
        player.CN = c.playersCash;
        game.p[4].CN = c.richest;
        EXPECT_EQ(judgeWeek(game, startturn::getRanking(game)), c.verdict) << c.playersCash << ' ' << c.richest;
    }
}

TEST_F(RoundOver, AShareOfTheFirstPlaceIsAWinAndTheBillionEndsTheGame) {
    struct Case {
        Money winningPoint, playersCash, richestRivals;
        int winners;
        bool won, finalRound;
    };
    // finalRound goes by the winning point: with WP at 900 million, cash above a billion ends no
    // more than the round. Stores 3 and 5 hold equal cash, so a player level with them makes three
    // winners and still wins.
    const Case cases[] = {
        {9e8, 1e9 + 1, 1e9, 1, true, false},
        {9e8, 1e9 - 1, 1e9, 2, false, false},
        {1e9, 1e9, 1e9, 3, true, true},
        {1e9, 0, 1e9 + 1, 2, false, true},
    };
    for (const Case& c : cases) {
        resume();
        g.WP = c.winningPoint;
        player.CN = c.playersCash;
        game.p[3].CN = game.p[5].CN = c.richestRivals;
        const RoundResult result = roundResult(game);
        EXPECT_EQ(std::tuple(result.winners, result.wongame, result.finalRound),
                  std::tuple(c.winners, c.won, c.finalRound));
    }
}

TEST_F(RoundOver, OnlyAHigherScoreReplacesTheBestOfItsLevel) {
    // Cash is divided by 26 weeks and rounded. 12 more gives 72,200.46, which stays a tie and
    // records nothing; 13 more gives 72,200.5, which becomes 72,201.
    const Money tiesTheBest = 72'200 * 26;  // the score is the cash for each week played
    const std::pair<Money, test::Fields> cases[] = {
        {tiesTheBest - 26, {}},
        {tiesTheBest + 12, {}},
        {tiesTheBest + 13, {{"HS[2]", 72'201}}},
    };
    for (const auto& [cash, changes] : cases) {
        resume();
        player.CN = cash;
        const SaveRoot before = myData;
        EXPECT_EQ(recordWin(game), !changes.empty()) << cash;
        EXPECT_THAT(test::changes(before, myData), Exactly(changes));
    }
}

TEST_F(RoundOver, ARatingIsAskedForAtTwoWinningPointsAndAtMostTwice) {
    // The two points are 75 and 250 million. An RA of 2 or -1 blocks the question even there, and
    // 50, 100 or 300 million bring none while RA is 0.
    const std::tuple<int, Money, bool> cases[] = {
        {0, 75e6, true},  {1, 250e6, true},  {2, 75e6, false},  {-1, 250e6, false},
        {0, 50e6, false}, {0, 100e6, false}, {0, 300e6, false},
    };
    for (const auto& [asked, winningPoint, due] : cases) {
        myData.RA = asked;
        g.WP = winningPoint;
        EXPECT_EQ(ratingIsDue(myData), due) << asked << ' ' << winningPoint;
    }
}

}  // namespace
}  // namespace qv
