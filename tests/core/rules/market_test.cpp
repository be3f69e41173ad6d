/*
 * Checks how sellproducts splits the demand for a product among the stores that stock it and books
 * the result. A seller's share is the mean of its part of the stock, its part by price, and the
 * average of its parts of advertising and reputation. Price and repute then cut what it sells, and
 * returns are refunded. Computer stores may also reprice, sell extra or be bailed out. The order
 * of the draws matters, since the tests load the dice by position.
 */
#include "core/rules/market.h"

#include "core/rules/customers.h"
#include "core/rules/repricing.h"
#include "core/rules/rules_test.h"

namespace qv {
namespace {

using enum Level;

// Product 10 costs 100 at the wholesaler and is worth 1,000.
class Market : public test::RulesTest {
protected:
    static void shelve(storeRecord& store, int units, Money price) {
        store.U[10] = units;
        store.UP[10] = price;
        store.COG[10] = 100;
    }

    // What the store sells when the other sellers count but take no share.
    int soldWithTheWholeMarket(storeRecord& store, bool playerSells, int sellers) {
        // The totals passed below are the store's own figures, so each of its shares is a whole
        // and the average price is its own. What is left to vary is playerSells, sellers, price
        // and reputation.
        store.ADL = 1;
        return endturn::unitsSold(game, store, 10,
                                  {.playerSells = playerSells,
                                   .sellers = sellers,
                                   .stock = store.U[10],
                                   .advertising = store.ADL,
                                   .reputation = store.REP,
                                   .askedPrices = store.UP[10],
                                   .stockValue = store.U[10] * store.UP[10],
                                   .priceWeights = 1});
    }
};

TEST_F(Market, SellersShareTheDemandAndRefundTheDefects) {
    launch(10, 1'000, 400);
    market.PQ[10] = 10;
    // The player's share is (3/4 of the stock + 2/3 by price + (3/4 of the advertising + 1/2 of
    // the reputation) / 2) / 3 = 49/72. The lower price earns the larger part.
    shelve(player, 300, 1'000);
    shelve(rival, 100, 2'000);
    player.ADL = 30'000;
    rival.ADL = 10'000;
    // A cost of -1 is reckoned as the wholesaler's 100: 39 x 2,000 less 39 x 100 is 74,100.
    rival.COG[10] = -1;
    // These leftovers must go: the sales of product 11 are cleared, and the profit starts again
    // from zero.
    player.USL[11] = player.SPF = 7;
    roll({6, 1, 1, 10});
    endturn::sellproducts(game);

    // The shares are 49/72 and 23/72 and the average price is 1,250: 272 x 1.25 is capped at 300; 63 x 0.625 is 39.
    EXPECT_EQ(std::tuple(player.USL[10], player.DUL[10], player.U[10], player.CN, player.SPF),
              std::tuple(300, 45, 0, 40'000 + 255'000, 225'000));
    EXPECT_EQ(std::tuple(rival.USL[10], rival.DUL[10], rival.UUL[10], rival.UPL[10], rival.USPF[10]),
              std::tuple(39, 0, 61, 2'000, 74'100));
    EXPECT_EQ(player.USL[11], 0);
    EXPECT_EQ(dice.asked, test::Ranges(12, {1, 10}));
}

TEST_F(Market, SixSellersAreWeighedByStockPriceAdvertisingAndReputation) {
    resume({1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1});
    // FS goes back to its defaults before product 31 is launched. Product 46 must then report no
    // sales, with its asking price still filled in.
    market.FS = ProductMarket().FS;
    launch(31, 1'245, 300);
    endturn::sellproducts(game);

    // Sold, returned, left, price, profit and cash.
    const PerStore<std::tuple<int, int, int, Money, Money, Money>> reports{{{
        {42, 12, 19, 1'583, 35'646, 2'393'168},
        {39, 11, 52, 1'616, 34'133, 1'502'037},
        {33, 9, 18, 1'572, 28'455, 2'205'618},
        {35, 10, 46, 1'605, 30'185, 3'319'026},
        {41, 11, 0, 1'561, 35'350, 1'035'842},
        {36, 10, 35, 1'594, 31'256, 2'931'567},
    }}};
    // For the player, 42 sold less 12 returned leaves 30 x 1,583 = 47,490, which lifts the cash
    // from 2,345,678 to 2,393,168. The profit also bears the cost of the returned units.
    for (int i : kStores) {
        const storeRecord& s = game.p[i];
        EXPECT_EQ(std::tuple(s.USL[31], s.DUL[31], s.UUL[31], s.UPL[31], s.SPF, s.CN), reports[i]) << "store " << i;
        EXPECT_EQ(std::tuple(s.USL[46], s.DUL[46], s.UUL[46], s.USPF[46], s.UPL[46]), std::tuple(0, 0, 0, 0, s.UP[46]));
    }
}

TEST_F(Market, HighPricesAndPoorReputeDriveCustomersAway) {
    struct Case {
        Level level;
        bool playerSells;
        // The values lie on both sides of the borders at 150 and 350. The player's poor repute
        // does no harm to a store that stands at 350.
        int sellers, playersReputation, reputation;
        std::array<int, 10> sold;  // of 2,521, at 2, 3, ... 11 times the product's value
    };
    // clang-format off
    const Case cases[] = {
        {Beginner, false, 1, 100, 100, {2521, 2521, 2521, 1260,  630, 420, 280, 210, 180, 0}},
        {Expert,   false, 1, 100, 100, {2521, 2521, 2521, 2521, 1260, 840, 630, 504, 360, 0}},
        {Expert,   true,  1, 350, 350, {2521, 2521, 2521,  840,  420, 280, 210, 168, 140, 0}},
        {Expert,   true,  1, 150, 150, { 252,  252,  252,  252,  252, 504, 504,   0,   0, 0}},
        {Expert,   true,  1, 149, 149, { 126,  252,  252,  252,    0,   0,   0,   0,   0, 0}},
        {Expert,   true,  2, 149, 350, {2521, 2521, 2521,  840,  420, 280, 210, 168, 140, 0}},
        {Expert,   true,  2, 349, 149, { 378,  378,  378,  378,  378, 756, 756,   0,   0, 0}},
        {Expert,   true,  2, 149, 150, { 378,  378,  378,  378,  378, 756, 756,   0,   0, 0}},
        {Expert,   true,  2, 149, 149, { 126,  126,  126,  252,  252,   0,   0,   0,   0, 0}},
    };
    // clang-format on
    for (const Case& c : cases) {
        restart(c.level, 1);
        player.REP = c.playersReputation;
        rival.REP = c.reputation;
        std::array<int, 10> sold;
        for (int times = 2; times <= 11; ++times) {
            // A price of n times the value leaves one nth of the demand. Demand is raised to
            // match, so each column starts from 2,521 and shows only the further cuts. The 9,000
            // in stock never limit the sale.
            launch(10, 1'000, 2'521 * times + 1);
            shelve(rival, 9'000, 1'000 * times);
            sold[times - 2] = soldWithTheWholeMarket(rival, c.playerSells, c.sellers);
        }
        EXPECT_EQ(sold, c.sold) << c.playersReputation << ' ' << c.reputation;
    }
}

TEST_F(Market, AtTheWholesaleCostOrBelowEverythingSells) {
    launch(10, 1'000, 0);
    for (const auto& [price, sold] : {std::pair(0, 90), {100, 90}, {101, 0}}) {
        // The units sold in the pass before are gone, so each price needs the shelf filled anew.
        shelve(rival, 90, price);
        endturn::sellproducts(game);
        EXPECT_EQ(rival.USL[10], sold) << price;
    }
}

TEST_F(Market, WhereNobodyAdvertisesEachSellerHasASixthOfTheAttention) {
    launch(10, 1'000, 3'601);
    // Advertising adds up to zero here, so a share of it cannot be had by division; a sixth stands
    // in. The sale is 3,601 x 31/36 = 3,100.9, rounded down.
    shelve(player, 9'000, 1'000);
    endturn::sellproducts(game);
    EXPECT_EQ(player.USL[10], 3'100);  // (1 + 1 + (1/6 + 1) / 2) / 3 of the demand
}

TEST_F(Market, ComputerStoresSellMoreWhereThePlayerDoesNotCompete) {
    struct Case {
        Level level;
        int week, stock, sold;  // of which its share is 20
    };
    // The extra sales show from week 1 in Master, 6 in Expert, 16 in Intermediate and 26 in
    // Beginner. They depend on the stock and end with it: in Expert a stock of 100 sells 20 + 50,
    // but one of 39 just sells out.
    const Case cases[] = {
        {Master, 1, 100, 80},       {Master, 1, 50, 40},        {Master, 1, 35, 35},        {Expert, 5, 100, 20},
        {Expert, 6, 100, 70},       {Expert, 6, 60, 50},        {Expert, 6, 39, 39},        {Intermediate, 15, 81, 20},
        {Intermediate, 16, 81, 60}, {Intermediate, 16, 41, 25}, {Beginner, 25, 61, 20},     {Beginner, 26, 61, 30},
        {Beginner, 26, 40, 20},     {Beginner, 26, 60, 23},     {Intermediate, 16, 60, 25}, {Expert, 6, 80, 60},
        {Expert, 6, 40, 40},
    };
    for (const Case& c : cases) {
        restart(c.level, c.week);
        launch(10, 1'000, 20);
        shelve(rival, c.stock, 1'000);
        rival.ADL = 1;
        endturn::sellproducts(game);
        EXPECT_EQ(rival.USL[10], c.sold) << c.week << ' ' << c.stock;
    }
}

TEST_F(Market, AStoreOnStrikeSellsNothingAndLeavesTheMarketToTheOthers) {
    launch(10, 1'000, 40);
    shelve(player, 50, 5'000);
    // Were the player still counted as a seller, the rival's share would fall short of all 40.
    player.EMMS = 99;
    shelve(rival, 90, 1'000);
    rival.ADL = 1;
    endturn::sellproducts(game);
    EXPECT_EQ(std::tuple(player.USL[10], player.UUL[10], player.CN, rival.USL[10]), std::tuple(0, 50, 40'000, 40));
}

TEST_F(Market, ComputerStoresAnswerThePlayersPrice) {
    struct Case {
        Level level;
        int week, playersStock;
        Money cash, price;  // against the player's 100 and 1,000
        test::Ranges asked;
    };
    // In Master from week 10, the store answers when the player holds more than 5 units, its own
    // cash is below 80 against 100, and its price is above the player's. The cases beside it miss
    // one condition each.
    const Case cases[] = {
        {Expert, 9, 1, 200, 1, {{101, 252}}},
        {Master, 9, 1, 200, 1, {{101, 303}}},
        {Master, 10, 6, 79, 1'001, {{200, 500}}},
        {Master, 10, 5, 79, 1'001, {}},
        {Master, 10, 6, 80, 1'001, {}},
        {Expert, 10, 6, 79, 2'000, {}},
        {Expert, 10, 6, 79, 2'001, {{300, 1'000}}},
        {Intermediate, 11, 6, 79, 3'001, {{400, 2'000}}},
        {Intermediate, 10, 6, 79, 3'001, {{200, 500}}},
        {Beginner, 25, 6, 79, 1'001, {{200, 500}}},
        {Beginner, 26, 6, 79, 3'501, {{500, 2'500}}},
        {Beginner, 11, 0, 89, 1, {{202, 393}}},
        {Beginner, 11, 0, 90, 1, {}},
        {Beginner, 10, 0, 89, 1, {}},
        {Expert, 1, 0, 99, 1, {{252, 393}}},
        {Master, 1, 0, 99, 1, {{353, 393}}},
        {Master, 1, 0, 100, 1, {}},
    };
    for (const Case& c : cases) {
        restart(c.level, c.week);
        // At a value of 101 the limits show their rounding: 2.5 x 101 = 252.5 gives 252.
        launch(10, 101, 100);
        shelve(player, c.playersStock, 1'000);
        player.CN = 100;
        shelve(rival, 0, c.price);
        rival.CN = c.cash;
        // No draw must mean that the old price stands.
        EXPECT_EQ(endturn::answeredPrice(game, rival, 10) == c.price, c.asked.empty());
        EXPECT_EQ(dice.asked, c.asked);
    }
}

TEST_F(Market, TheAnswerIsAMarginOnThePlayersPriceAndGoesIntoTheReport) {
    // The player asks 233 for product 4, and is well stocked with more than 5 units for each of its 7 steps of size.
    const std::tuple<int, std::vector<int>, Money> cases[] = {{35, {}, 2'000}, {36, {345}, 233 + 345}};
    for (const auto& [stock, draws, price] : cases) {
        resume(draws);
        player.U[4] = stock;
        rival.UP[4] = 2'000;
        endturn::sellproducts(game);
        EXPECT_EQ(std::tuple(rival.UP[4], rival.UPL[4]), std::tuple(price, price));
    }
}

TEST_F(Market, FreeGoodsThatAllComeBackMakeNeitherProfitNorLoss) {
    launch(10, 1'000, 0);
    market.PQ[10] = 100;
    shelve(player, 200, 50);
    // A cost of 0 is a real cost, unlike -1. Read as unknown, it would turn the 200 returned units
    // into a loss of 20,000.
    player.COG[10] = 0;
    roll({10, 1});
    endturn::sellproducts(game);
    EXPECT_EQ(std::tuple(player.USL[10], player.DUL[10], player.SPF), std::tuple(200, 200, 0));
}

TEST_F(Market, OnlyComputerStoresAreBailedOut) {
    for (int j : {10, 11}) launch(j, 1'000, 100);
    player = rival = {.CN = -300'000, .ML = 250'000};
    game.p[3] = {.CN = -260'000, .ML = 250'000};
    // The fifth draw sets the rival's cash: its limit rises to 275,000, which -300,000 still
    // exceeds, so it is left with -275,000 + 1,234. Store 3, at -260,000, is within the raised
    // limit and keeps its cash.
    roll({1, 1, 1, 1, 1'234});
    endturn::sellproducts(game);
    EXPECT_EQ(std::pair(player.CN, player.ML), std::pair(-300'000.0, 250'000.0));
    EXPECT_EQ(std::pair(rival.CN, rival.ML), std::pair(-273'766.0, 275'000.0));
    EXPECT_EQ(std::pair(game.p[3].CN, game.p[3].ML), std::pair(-260'000.0, 275'000.0));
}

}  // namespace
}  // namespace qv
