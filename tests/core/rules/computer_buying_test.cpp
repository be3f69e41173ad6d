#include "core/rules/computer_buying.h"

#include "core/rules/rules_test.h"
#include "core/rules/stock.h"

namespace qv {
namespace {

using enum Level;
using test::Exactly;
using Buying = test::RulesTest;

TEST_F(Buying, AStoreFillsItsFreeSpaceWithTheMostValuableProduct) {
    resume();
    // Its lot is 125 units, but it has room for 81. Being poorer than the player, it pays 276 for each in place of 460.
    EXPECT_THAT(changesBy(startturn::buyGoods, 2), Exactly({{"g.PD.PA[46]", 376 - 81},
                                                            {"p[2].U[46]", 106 + 81},
                                                            {"p[2].COG[46]", 358},
                                                            {"p[2].TODW", 71'430 + 81 * 276},
                                                            {"p[2].CN", 1'456'789 - 81 * 276}}));
}

TEST_F(Buying, TakesTheQuantityThatTheMarketBears) {
    struct Case {
        Level level;
        int week, demand, offered, own, others, holds;
    };
    const Case cases[] = {
        {Beginner, 10, 100, 90, 0, 0, 90},      // the whole offer
        {Beginner, 10, 75, 100, 0, 0, 100},     // just enough want it
        {Beginner, 10, 60, 75, 0, 0, 75},       // few want it, but the offer is small
        {Beginner, 10, 74, 93, 0, 0, 0},        // too much of a product that few want
        {Beginner, 10, 85, 100, 0, 10, 87},     // 83 to saturate the market, then a quarter of the space
        {Beginner, 10, 500, 300, 0, 0, 97},     // quarters, until one is no whole unit
        {Beginner, 10, 500, 300, 100, 0, 100},  // no room
        {Expert, 3, 100, 300, 4, 0, 14},        // one whole lot
        {Expert, 3, 100, 20, 10, 200, 30},      // the lot is no limit in a saturated market
        {Expert, 12, 100, 20, 20, 200, 20},     // but later it is one only there
        {Expert, 12, 100, 20, 20, 0, 40},
        {Expert, 12, 100, 20, 20, 90, 40},  // a tenth above the demand is not saturated yet
    };
    for (const Case& c : cases) {
        restart(c.level, c.week);
        launch(10, 500, c.demand, c.offered);
        rival.U[10] = c.own;
        player.U[10] = c.others;
        startturn::buyGoods(game, 2);
        EXPECT_EQ(rival.U[10], c.holds) << c.week << ' ' << c.demand << ' ' << c.offered;
        EXPECT_EQ(market.PA[10], c.offered - (rival.U[10] - c.own));
        EXPECT_TRUE(dice.asked.empty());
    }
}

TEST_F(Buying, CornersAnUntouchedMarketUnlessTheOfferFarExceedsTheDemand) {
    for (const auto& [offered, bought] : {std::pair(150, 150), {151, 100}}) {
        restart(Beginner, 10);
        launch(10, 500, 100, offered);
        rival.SS = 2;
        startturn::buyGoods(game, 2);
        EXPECT_EQ(rival.U[10], bought);
    }
}

TEST_F(Buying, AHardGamesLotGrowsWithTheWeeks) {
    // The first lot saturates the market, and the store stops there.
    for (const auto& [week, lot] : {std::pair(5, 15), {9, 15}, {10, 20}, {19, 20}, {20, 25}, {29, 25}, {30, 97}}) {
        restart(Expert, week);
        launch(10, 500, 100, 300);
        player.U[10] = 100;
        startturn::buyGoods(game, 2);
        EXPECT_EQ(rival.U[10], lot) << "week " << week;
    }
}

TEST_F(Buying, PrefersAProductItCanCornerToOneThatOthersCannotSell) {
    struct Case {
        int others, offered;  // against a demand of 100 and room for 4 units
        Money score;          // of a product that is worth 10,000
    };
    const Case cases[] = {
        {0, 4, 30'000},   {0, 8, 20'000},   {0, 9, 10'000},   {1, 4, 15'000},  {100, 4, 15'000},
        {100, 5, 10'000}, {101, 4, 10'000}, {200, 4, 10'000}, {201, 4, 5'000}, {300, 4, 5'000},
        {301, 4, 3'333},  {400, 4, 3'333},  {401, 4, 2'500},
    };
    for (const Case& c : cases) {
        // Product 5 scores just what it is worth, and loses a tie to the dearer product 10.
        for (const auto& [worth, choice] : {std::pair(c.score, 10), {c.score + 1, 5}}) {
            restart(Beginner, 10);
            launch(10, 10'000, 100, c.offered);
            launch(5, worth, 100, 300);
            player.U[10] = c.others;
            rival.U[1] = 96;
            startturn::buyGoods(game, 2);
            EXPECT_EQ(std::pair(rival.U[5] > 0, rival.U[10] > 0), std::pair(choice == 5, choice == 10))
                << c.others << ' ' << c.offered << ' ' << worth;
        }
    }
}

TEST_F(Buying, ANaiveBuyerDrawsForEveryCandidateDearestFirst) {
    restart(Beginner, 9, {10'000, 1, 2});
    launch(30, 900, 60, 100);  // drawn for, but shunned
    launch(20, 900, 200, 100);
    launch(10, 100, 200, 100);
    startturn::buyGoods(game, 2);
    EXPECT_EQ(rival.U[10], 100);
    EXPECT_EQ(dice.asked, test::Ranges(3, {1, 10'000}));
}

TEST_F(Buying, IsCheaperLateInAHardGame) {
    const std::tuple<Level, int, Money, Money> cases[] = {
        {Master, 25, 80'000, 100}, {Master, 26, 80'000, 30},   {Expert, 26, 80'000, 60},
        {Expert, 26, 90'000, 30},  {Expert, 26, 112'500, 100}, {Intermediate, 26, 0, 100},
    };
    for (const auto& [level, week, cash, unitCost] : cases) {
        restart(level, week);
        launch(10, 500, 100, 20);
        player.CN = 90'000;
        rival.CN = cash;
        startturn::buyGoods(game, 2);
        EXPECT_EQ(std::tuple(rival.COG[10], rival.TODW, cash - rival.CN),
                  std::tuple(unitCost, 20 * unitCost, 20 * unitCost));
    }
}

TEST_F(Buying, AveragesTheCostWithHalvesUp) {
    struct Case {
        int held;
        Money average;
        int bought;  // at 100 each
        Money newAverage;
    };
    for (const Case& c : {Case{1, 95, 1, 98}, {0, 95, 1, 100}, {0, 95, 0, 0}, {3, 1, 1, 26}, {3, -8, 1, 25}}) {
        player.U[10] = c.held;
        player.COG[10] = c.average;
        addStock(player, 10, c.bought, 100 * c.bought);
        EXPECT_EQ(std::pair(player.U[10], player.COG[10]), std::pair(c.held + c.bought, c.newAverage));
    }
}

}  // namespace
}  // namespace qv
