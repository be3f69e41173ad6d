/*
 * Checks how a store's REP moves: startturn::reputation works on one store at a time,
 * startturn::adEffect on all six at once. The tests share the one game that RulesTest holds, so a
 * table row either overwrites the values it depends on or reloads the game first. Many rows sit on
 * the two sides of a threshold, so a limit that shifts by one breaks a row.
 */
#include "core/rules/reputation.h"

#include "core/rules/rules_test.h"

namespace qv {
namespace {

using enum Level;
using test::Exactly;
using Reputation = test::RulesTest;

TEST_F(Reputation, FollowsTheLevels) {
    struct Case {
        int image, service, maintenance, forPlayer, forComputer;
    };
    const Case cases[] = {
        {1, 0, 1, -42, -42}, {2, 1, 2, -28, -28}, {4, 2, 3, -14, 0},
        {8, 5, 4, 27, 27},   {10, 10, 5, 54, 54}, {1, 10, 2, 0, 0},
    };
    for (const Case& c : cases) {
        // Assigning whole records puts the fields not named here, REP among them, back to their
        // defaults, so no row inherits the result of the row before.
        player = rival = {.IMG = c.image, .PUS = c.service, .MNT = c.maintenance};
        for (int i : {kPlayer, 2}) startturn::reputation(game, i);
        EXPECT_EQ(std::pair(player.REP - 500, rival.REP - 500), std::pair(c.forPlayer, c.forComputer)) << c.image;
    }
}

TEST_F(Reputation, FollowsTheDefectRateOfTheStockAndStaysOnTheGauge) {
    struct Case {
        int flawless, broken;  // units
        int before, after;
    };
    const Case cases[] = {
        {1, 0, 500, 498},  {51, 50, 500, 499}, {50, 50, 500, 500}, {25, 75, 500, 501},
        {0, 10, 500, 502}, {1, 0, 1, 0},       {0, 10, 999, 1000},
    };
    market.PQ[8] = 100;
    for (const Case& c : cases) {
        rival.U[7] = c.flawless;
        rival.U[8] = c.broken;
        // The last two rows start one point from the ends of the gauge: 1 less 2 stops at 0, and
        // 999 plus 2 stops at 1,000.
        rival.REP = c.before;
        startturn::reputation(game, 2);
        EXPECT_EQ(rival.REP, c.after) << c.flawless << ' ' << c.broken;
    }
}

TEST_F(Reputation, ALaggingComputerStoreCatchesUpAfterWeek15) {
    // Store 5's own levels and goods cost it 39 points.
    const test::Fields alone{{"p[5].REP", 571}};
    // The store starts at 610, so its own loss leaves 571, and the help adds 50 to that. The 50
    // depends on the player's REP exceeding 571, the figure after the loss, while the levels go up
    // either way.
    const test::Fields helped{{"p[5].REP", 621}, {"p[5].IMG", 8}, {"p[5].PUS", 10}, {"p[5].MNT", 2}};
    const test::Fields asRespected{{"p[5].REP", 571}, {"p[5].IMG", 8}, {"p[5].PUS", 10}, {"p[5].MNT", 2}};
    struct Case {
        Level level;
        int week;
        Money cash;  // against the player's 100
        int playersReputation;
        test::Fields changes;
    };
    // Expert helps a store with any less cash than the player, 99 against 100. Beginner waits
    // until it has less than 80 per cent, so 80 gets nothing and 79 is helped.
    const Case cases[] = {
        {Expert, 15, 0, 572, alone},    {Expert, 16, 100, 572, alone},   {Expert, 16, 99, 572, helped},
        {Beginner, 16, 80, 572, alone}, {Beginner, 16, 79, 572, helped}, {Beginner, 16, 79, 571, asRespected},
    };
    for (const Case& c : cases) {
        resume();
        g.LV = c.level;
        g.GT = c.week;
        player.CN = 100;
        player.REP = c.playersReputation;
        game.p[5].CN = c.cash;
        EXPECT_THAT(changesBy(startturn::reputation, 5), Exactly(c.changes)) << c.week << ' ' << c.cash;
    }
}

TEST_F(Reputation, CatchingUpLowersNoLevel) {
    resume();
    player.IMG = player.PUS = player.MNT = 1;
    EXPECT_THAT(changesBy(startturn::reputation, 3), Exactly({{"p[3].REP", 939}}));
}

TEST_F(Reputation, MovesWithTheShareOfAllAdvertising) {
    const auto after = [&](const PerStore<Money>& spent) {
        // Two draws go to a store and their difference is its luck: 4 and 1 give store 1 three
        // points, 1 and 2 cost store 6 one.
        restart(Beginner, 1, {4, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2});
        for (int i : kStores) game.p[i].ADL = spent[i];
        startturn::adEffect(game);
        std::vector<int> changes;
        for (const storeRecord& store : game.p) changes.push_back(store.REP - 500);
        return changes;
    };
    EXPECT_THAT(after({}), testing::ElementsAre(3, 0, 0, 0, 0, -1));
    // Spending adds up to 100 in these rows, so the figures are percentages. Less than 5 costs 6
    // points, and the effect rises by 2 at 5, 10, 15, 20, 25 and 30, up to +6. Store 1 with 4 per
    // cent gets -6 + 3 = -3.
    EXPECT_THAT(after({{4, 5, 10, 20, 25, 36}}), testing::ElementsAre(-3, -4, -2, 2, 4, 5));
    EXPECT_THAT(after({{0, 9, 14, 19, 29, 29}}), testing::ElementsAre(-3, -4, -2, 0, 4, 3));
    EXPECT_THAT(after({{0, 15, 24, 30, 31, 0}}), testing::ElementsAre(-3, 0, 2, 6, 6, -7));
}

}  // namespace
}  // namespace qv
