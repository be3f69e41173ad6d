#include "core/rules/rollover.h"

#include "core/rules/rules_test.h"
#include "core/rules/turn_order.h"
#include "core/rules/world_event.h"

namespace qv {
namespace {

using enum Level;
using Rollover = test::RulesTest;

TEST_F(Rollover, DrawsForAStoreInOrderAndBringsItBackIntoRange) {
    std::vector<int> draws(12, 1);
    draws.insert(draws.begin(), 2);
    draws.push_back(90);
    restart(Beginner, 4, draws);
    myData.TP = 5;
    launch(1, 100, 100);
    player = {.TT = true,
              .CN = -0.4,
              .SR = 6,
              .TODW = 9,
              .CMP = 1,
              .DBL = 10,
              .EMM = -1,
              .EMMS = 1,
              .IN = true,
              .REP = 1'200};
    startturn::reset_1(game);

    const test::Ranges afterAdvertising(dice.asked.begin() + 13, dice.asked.begin() + 30);
    EXPECT_EQ(afterAdvertising, (test::Ranges{{1, 100},
                                              {18, 75},
                                              {1, 50},  // a quiet week
                                              {110, 200},
                                              {1, 99},
                                              {10, 50},
                                              {1, 50},
                                              {1, 50},
                                              {10, 50},
                                              {10, 25},
                                              {1, 4},
                                              {100, 200},
                                              {10, 50},
                                              {10, 50},
                                              {1, 50},
                                              {10, 25},
                                              {1, 4}}));
    EXPECT_EQ(std::tuple(player.CN, player.CNS, player.GRH[5], player.TODW), std::tuple(-1, -1, -1, 0));
    EXPECT_EQ(std::tuple(player.SS, player.SSL, player.EMN, player.REP, player.SR), std::tuple(2, 1, 20, 1000, 5));
    EXPECT_TRUE(player.hasGrown() && player.isIdle() && player.onStrike() && player.bidCountsDouble());
    EXPECT_FALSE(player.TT || player.IN || rival.hasGrown());
    EXPECT_EQ(std::tuple(myData.TP, player.LR, rival.LR), std::tuple(2, 4, 1));
    EXPECT_EQ(std::ranges::count(market.FS, ProductMarket::kOnMarket), 2);

    startturn::reset_1(game);
    EXPECT_EQ(rival.LR, 2);
    EXPECT_FALSE(player.hasGrown());
}

TEST_F(Rollover, KeepsTheLastSixteenWeeksOfCashAndGuidesTheFirstTwo) {
    myData.GP = 1;
    launch(1, 100, 100);
    while (g.GT < 18) {
        player.CN = g.GT + 1;
        startturn::reset_1(game);
        EXPECT_EQ(g.tut, g.GT == 2 ? TutorialStep::Wholesaler : TutorialStep::Done);
    }
    EXPECT_THAT(player.GRH.items, testing::ElementsAreArray(numbers<3, 18>()));
}

TEST_F(Rollover, NewsChangesItsProductOrTheTax) {
    struct Case {
        int event;
        std::vector<int> productDraws;
        int product, demand, defects, tax;
    };
    const Case cases[] = {
        {10, {30, 40}, 40, 101, 0, 20},  {11, {40}, 40, 101, 30, 20}, {12, {40}, 40, 127, 20, 20},
        {13, {1, 40, 5}, 5, 91, 20, 20}, {14, {40}, 40, 152, 20, 20}, {15, {5}, 5, 51, 20, 20},
        {16, {}, 40, 101, 20, 21},       {17, {}, 40, 101, 20, 19},
    };
    for (const Case& c : cases) {
        std::vector<int> draws{91, 4, c.event, 40};
        std::ranges::copy(c.productDraws, std::back_inserter(draws));
        restart(Beginner, 1, draws);
        for (int j : {5, 40}) {
            launch(j, 100, 101);
            market.PQ[j] = 20;
        }
        startturn::drawWorldEvent(game);
        EXPECT_EQ(std::tuple(g.WEP, market.PD[g.WEP], market.PQ[g.WEP], g.TXR, dice.asked.size()),
                  std::tuple(c.product, c.demand, c.defects, c.tax, draws.size()));
    }
}

TEST_F(Rollover, TheTaxTurnsBackAtItsEnds) {
    for (const auto& [tax, drawn, shown, after] : {std::array{31, 16, 17, 30}, std::array{9, 17, 16, 10}}) {
        roll({91, 1, drawn});
        g.TXR = tax;
        startturn::drawWorldEvent(game);
        EXPECT_EQ(std::pair(code(g.WE), g.TXR), std::pair(shown, after));
    }
}

TEST_F(Rollover, NewsFindsAProductWhileNoDearOneIsOnTheMarket) {
    launch(29, 100, 100);
    roll({91, 1, 14, 10, 50, 29});
    startturn::drawWorldEvent(game);
    EXPECT_EQ(std::pair(g.WEP, market.PD[29]), std::pair(29, 150));
}

TEST_F(Rollover, TheTurnOrderFollowsItsRuleButDoesNotFavourALeaderInAHardGame) {
    struct Case {
        Level level;
        int drawn;
        TurnRule rule;
        std::array<int, 6> places;
    };
    const Case cases[] = {
        {Beginner, 4, TurnRule::Wealthiest, {2, 1, 6, 5, 4, 3}},
        {Expert, 4, TurnRule::Maintenance, {6, 5, 4, 3, 2, 1}},
        {Expert, 1, TurnRule::EmployeeMorale, {5, 6, 4, 3, 2, 1}},
        {Expert, 2, TurnRule::WholesaleSpending, {6, 5, 1, 4, 3, 2}},
        {Beginner, 1, TurnRule::GrowthPotential, {1, 2, 3, 4, 5, 6}},
    };
    for (const Case& c : cases) {
        restart(c.level, 1, {1, 2, 3, 4, 5, 6, 6, 5, 4, 3, 2, 1, c.drawn, 100, 99, 98, 97, 96, 95});
        player.CN = 1e6;
        rival.CN = 2e6;
        rival.EMM = 0;
        startturn::turnOrder(game, {{0, 0, 1}});
        EXPECT_EQ(g.TODR, c.rule);
        for (int i : kStores) EXPECT_EQ(game.p[i].TOD, c.places[i - 1]) << c.drawn;
    }
}

}  // namespace
}  // namespace qv
