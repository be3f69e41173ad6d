/*
 * Checks startturn::reset_1, which moves the game on by one week: it counts GT up, draws the
 * week's chances and readies the stores. The draws come in a fixed order, the tap hint first, then
 * advertising, the world event and the stores one by one, so loaded numbers must follow that
 * order. Most results are compared with the state before the call, and some tests call it
 * repeatedly to reach a later week.
 */
#include "core/rules/rollover.h"

#include "core/rules/rules_test.h"

namespace qv {
namespace {

using enum Level;
using test::Exactly;
using Rollover = test::RulesTest;

TEST_F(Rollover, DrawsForAStoreInOrderAndReadiesItForTheWeek) {
    // clang-format off
    resume({2,                                   // the tap hint
            1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,  // no luck either way in advertising
            90, 18, 1,                           // a quiet week
            111, 22, 33, 4, 5, 16, 17, 2,        // the player: on strike, with a doubled bid, about to grow
            123, 45, 26, 7});                    // store 2: none of these
    // clang-format on
    g.GT = 8;
    player.TT = player.IN = true;
    // Shows the rounding: -0.4 becomes -1 below, so cash is rounded down and not to the nearest
    // whole.
    player.CN = -0.4;
    player.EMM = -1;
    player.EMMS = 99;
    player.DBL = 10;
    player.CMP = 1;
    // The copy has to come after the set-up and before the call, or the set-up itself would count
    // as a change.
    storeRecord before = player;
    startturn::reset_1(game);

    before.TOD = player.TOD;  // the turn order has tests of its own
    // The player's draws all differ, so a value points to its draw: 111 comes back as EMM -111, 22
    // as EMMS, 33 as DBL and 16 as CMP -16. CC is 17 * 7,500 * 8 + 75,000 = 1,095,000, where 8 is
    // the size after growing.
    EXPECT_THAT(test::changes(before, player), Exactly({{"TT", false},
                                                        {"TODW", 0},
                                                        {"REP", 784},  // for a quarter of all advertising
                                                        {"EMM", -111},
                                                        {"EMMS", 22},
                                                        {"DBL", 33},
                                                        {"SSL", 7},
                                                        {"SS", 8},
                                                        {"EMN", 78},
                                                        {"SSX", 5},
                                                        {"CMP", -16},
                                                        {"CC", 17 * 7'500 * 8 + 75'000},
                                                        {"IN", false},
                                                        {"INC", 2},
                                                        {"CN", -1},
                                                        {"CNS", -1},
                                                        {"GRH[9]", -1}}));
    EXPECT_EQ(std::tuple(g.GT, myData.TP, std::ranges::count(market.FS, ProductMarket::kOnMarket)),
              std::tuple(9, 2, 7));
    EXPECT_EQ(std::tuple(rival.EMMS, rival.DBL, rival.CMP, rival.SSX), std::tuple(123, -45, -26, -7));
    // The slice leaves out the draw at "to", yet at() throws unless that draw exists, so one more
    // must have been asked for than is compared.
    const auto asked = [&](int from, int to) { return test::Ranges(&dice.asked.at(from), &dice.asked.at(to)); };
    EXPECT_EQ(asked(16, 24),
              (test::Ranges{{110, 200}, {1, 99}, {10, 50}, {1, 50}, {1, 50}, {10, 50}, {10, 25}, {1, 4}}));
    EXPECT_EQ(asked(24, 30), (test::Ranges{{100, 200}, {10, 50}, {10, 50}, {1, 50}, {10, 25}, {1, 4}})) << "store 2";

    // Growth shows for one week; the next rollover takes the mark away.
    startturn::reset_1(game);
    EXPECT_FALSE(player.hasGrown());
}

TEST_F(Rollover, EveryStoreIsReadiedByItsOwnRecord) {
    resume();
    rival.IN = true;
    const Stores before = game.p;
    startturn::reset_1(game);
    for (int i : kStores) {
        const storeRecord& s = game.p[i];
        // Last week's cash lands in both CNS and GRH[16], and the old CNS is found in GRH[15], so
        // the history stays in the order of the weeks.
        EXPECT_EQ(std::tuple(s.SSL, s.CNS, s.GRH[16], s.GRH[15], s.TODW),
                  std::tuple(before[i].SS, before[i].CN, before[i].CN, before[i].CNS, 0));
        EXPECT_FALSE(s.TT || s.IN || s.onStrike() || s.bidCountsDouble() || s.hasGrown());
        EXPECT_EQ(s.isIdle(), i != 3);
    }
    EXPECT_EQ(game.p[3].CMP, 3);
}

TEST_F(Rollover, BringsTheGaugesAndRatesBackIntoRange) {
    const auto gauges = [](const storeRecord& s) { return std::array{s.EMM, s.REP, s.MNTS, s.SR, s.LR}; };
    // REP starts 200 outside its range because advertising moves it by a few points in the same
    // call; a value just past the end could land inside by luck.
    player = {.SR = 6, .LR = 16, .MNTS = 101, .EMM = 1'001, .REP = 1'200};
    rival = {.SR = 0, .LR = 1, .MNTS = -1, .EMM = 0, .REP = -200};
    startturn::reset_1(game);
    EXPECT_EQ(gauges(player), (std::array{1'000, 1'000, 100, 5, 15}));
    EXPECT_EQ(gauges(rival), (std::array{0, 0, 0, 1, 2}));
}

TEST_F(Rollover, TheComputerStoresGetTheirLoanRateInWeek5) {
    for (const auto& [level, rate] : {std::pair(Beginner, 1), {Intermediate, 1}, {Expert, 2}, {Master, 3}}) {
        // Two calls are needed: the first goes from week 3 to week 4, where the rate is still 4,
        // and the second reaches week 5. The 1 set there lies below the 2 to which the range test
        // above raises LR.
        restart(level, 3);
        launch(1, 100, 100);
        startturn::reset_1(game);
        EXPECT_EQ(rival.LR, 4);
        startturn::reset_1(game);
        EXPECT_EQ(std::pair(player.LR, rival.LR), std::pair(4, rate));
    }
}

TEST_F(Rollover, TheTapHintCanComeBackOnlyOnceItHasGone) {
    for (const auto& [taps, after] : {std::pair(4, 4), {5, 1}}) {
        restart(Beginner, 1, {1});
        // At 5 a draw from 1 to 100 comes first and sets TP, here to 1. At 4 TP stays as it is and
        // the call does not begin with that draw.
        myData.TP = taps;
        startturn::reset_1(game);
        EXPECT_EQ(std::pair(myData.TP, dice.asked[0] == std::array{1, 100}), std::pair(after, taps != after));
    }
}

TEST_F(Rollover, KeepsTheLastSixteenWeeksOfCashAndGuidesTheFirstTwo) {
    myData.GP = 1;
    launch(1, 100, 100);
    while (g.GT < 18) {
        // Cash is set to the number of the week about to begin, so GRH must end up holding 3 to
        // 18.
        player.CN = g.GT + 1;
        startturn::reset_1(game);
        EXPECT_EQ(g.tut, g.GT == 2 ? TutorialStep::Wholesaler : TutorialStep::Done);
    }
    EXPECT_THAT(player.GRH.items, testing::ElementsAreArray(numbers<3, 18>()));

    // restart() replaces myData and with it the GP set above, so week 2 brings no guidance this
    // time.
    restart(Beginner, 1);
    startturn::reset_1(game);
    EXPECT_EQ(g.tut, TutorialStep::Done) << "in a second game";
}

}  // namespace
}  // namespace qv
