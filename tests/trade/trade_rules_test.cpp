/*
 * Checks the arithmetic behind buying, pricing, reports and charts by calling the functions
 * directly, with no screen involved. The fixture holds one started game, which the tests edit
 * through player and game before comparing results with worked cases. Some checks build on values
 * set earlier in the same test, so the order of the statements counts.
 */
#include <gmock/gmock.h>

#include <functional>

#include "support/games.h"
#include "trade/buying.h"
#include "trade/chart_scales.h"
#include "trade/pricing.h"
#include "trade/report_figures.h"

namespace qv::test {
namespace {

using testing::ElementsAre;

class TradeRules : public testing::Test {
protected:
    // All that an arrow passes through until it stops.
    static std::vector<double> walk(double amount, const std::function<double(double)>& step) {
        // Calls step twice a round, so it has to give the same answer for the same amount, and it
        // must settle or the loop does not end. The starting amount is left out.
        std::vector<double> passed;
        while (step(amount) != amount) passed.push_back(amount = step(amount));
        return passed;
    }

    // Declared in the order they depend on each other: game is built on myData and dice, and
    // player refers into game.
    SaveRoot myData = startedGame();
    SeededDice dice{1};
    Game game{myData, dice};
    storeRecord& player = game.player;
};

TEST_F(TradeRules, APurchaseIsCheckedAgainstOfferThenRoomThenMoney) {
    player.ML = 25'000;
    player.U[1] = 30;
    game.market.PA[50] = 80;
    // Some cases fail two checks at once to pin the order: 81 units exceed both the offer of 80
    // and the 70 places left, and 71 cost more than the credit too. With 1,000 in cash and 25,000
    // in credit, 52 units at 500 take exactly 26,000.
    const std::tuple<Money, double, Purchase> cases[] = {
        {0, 81, Purchase::NotOnOffer},   {0, 71, Purchase::NoRoom},       {1'000, 53, Purchase::TooDear},
        {1'000, 52, Purchase::Allowed},  {-24'800, 1, Purchase::NoMoney}, {-25'001, 1, Purchase::NoCredit},
        {-25'001, 0, Purchase::Nothing}, {1e15, 70, Purchase::Allowed},
    };
    for (const auto& [cash, units, verdict] : cases) {
        player.CN = cash;
        EXPECT_EQ(checkBuy(game, 50, units), verdict) << cash << ", " << units;
    }
}

TEST_F(TradeRules, TheArrowsTakeSmallerStepsTowardsTheirEnds) {
    EXPECT_THAT(walk(0, [](double units) { return moreUnits(units, 400); }),
                ElementsAre(50, 100, 150, 200, 250, 300, 325, 350, 375, 400));
    EXPECT_THAT(walk(25, [](double units) { return moreUnits(units, 44); }),
                ElementsAre(35, 36, 37, 38, 39, 40, 41, 42, 43, 44));
    EXPECT_THAT(walk(205, fewerUnits), ElementsAre(155, 130, 105, 80, 70, 60, 50, 40, 30, 20, 10, 5, 4, 3, 2, 1, 0));
    EXPECT_EQ(moreUnits(500, 400), 500);

    // The step up grows from 50 to 100 just above 500 while the step down stays at 50, and the
    // ends hold at 0 and 99,999.
    const std::array<Money, 3> prices[] = {{0, 1, 0},       {10, 11, 9},           {25, 30, 20},
                                           {26, 51, 21},    {100, 125, 75},        {500, 550, 450},
                                           {501, 601, 451}, {2'500, 2'600, 2'400}, {99'950, 99'999, 99'850}};
    for (const auto& [price, up, down] : prices)
        EXPECT_EQ(std::pair(priceUp(price), priceDown(price)), std::pair(up, down));
}

TEST_F(TradeRules, EstimatesAndPresets) {
    player.UP[5] = 100;
    game.market.PQ[5] = 7;  // 0.01 x 7 x 100 comes out a hair above 7
    EXPECT_EQ(profitEstimate(game, 5), 42);

    EXPECT_THAT(pricePresets(game, 20), ElementsAre(1'000, 2'000, 4'000));
    game.g.LV = Level::Expert;
    EXPECT_THAT(pricePresets(game, 20), ElementsAre(700, 1'400, 2'800));
    // A saved price takes the place of the level's presets: a quarter, half and the whole of 3,
    // rounded down.
    player.PS[20] = 3;
    EXPECT_THAT(pricePresets(game, 20), ElementsAre(0, 1, 3));
}

TEST_F(TradeRules, TheZeroLineFollowsTheRange) {
    // Highest and lowest value, the zero line, and the two bars.
    const std::array<int, 5> cases[] = {
        {100, 0, 1, 156, 0},    {0, -80, 5, 0, -156},  {10, -90, 5, 15, -141}, {20, -80, 4, 24, -98},
        {35, -65, 4, 48, -91},  {45, -55, 3, 58, -72}, {55, -45, 3, 85, -71},  {70, -30, 2, 97, -42},
        {90, -10, 2, 104, -12}, {0, 0, 1, 0, 0},
    };
    for (const auto& [hi, lo, line, up, down] : cases) {
        // A range from 0 to 0 must give bars of 0 and not a division by zero.
        const ChartFit fit = placeZeroLine({1.0 * hi, 1.0 * lo});
        EXPECT_EQ(std::tuple(fit.zeroLine, fit.barHeight(hi), fit.barHeight(lo)), std::tuple(line, up, down)) << hi;
    }

    const std::tuple<Money, Money, const char*> figures[] = {
        {999'999, 999'999, "$999,999"}, {1e6, 1e6, "$1,000K"}, {1e6, 500, "$0"}, {1e6, -500, "$0"},
        {1e6, -2'500, "-$2K"},          {1e8, 1e9, "$1,000M"}};
    for (const auto& [top, amount, text] : figures) EXPECT_EQ(legendFigure(amount, formatterFor(top)), text);
}

TEST_F(TradeRules, AFullHistoryZoomsInOnItsBand) {
    for (storeRecord& store : game.p) store.GRH.items.fill(75'000);
    EXPECT_EQ(plotHistory(game.p, 16).heights[2].back(), 156) << "a band without width";

    // GRH counts weeks from 1 and heights from 0, so this is heights[1][15]. Its 171 stands 156
    // above the 15 of week 2.
    player.GRH[16] = 85'000;
    const CashHistory history = plotHistory(game.p, 16);
    EXPECT_EQ(history.step, 19);
    EXPECT_EQ(std::tuple(history.heights[1][0], history.heights[1][1], history.heights[1][15]),
              std::tuple(20, 15, 171));
    EXPECT_THAT(plotHistory(game.p, 2).heights[1], ElementsAre(137, 137));
}

TEST_F(TradeRules, ProfitSharesAddUpAtTheLastStoresExpense) {
    // Shares are rounded, and the last store that made a profit takes what is left of 100. In the
    // last row four times 21 and 17 already make 101, so it gets 0 rather than -1. Losses stay out
    // of the total.
    const std::pair<PerStore<Money>, PerStore<int>> cases[] = {
        {{{495, 495, 10}}, {{50, 50, 0}}},
        {{{1, 1, 1}}, {{33, 33, 34}}},
        {{{-50, 0, 100, 0, 300}}, {{0, 0, 25, 0, 75}}},
        {{{205, 205, 205, 205, 165, 15}}, {{21, 21, 21, 21, 17, 0}}},
    };
    for (const auto& [profits, shares] : cases) {
        for (int i : kStores) game.p[i].USPF[7] = profits[i];
        EXPECT_EQ(profitShares(game.p, 7).storeShare.items, shares.items);
    }
}

}  // namespace
}  // namespace qv::test
