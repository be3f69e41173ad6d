/*
 * Draws the records of a new game from the dice and the level. `build` fills the game state, the
 * market and the stores; `start` then hands out owners and books the game as begun. `build` reads
 * the count of started games before `start` raises it, so the newcomer's help covers counts 0, 1
 * and 2. As the order of the draws is part of the rules, moving a draw changes the games that a
 * seed gives.
 */
#include "core/state/game_init.h"

#include <algorithm>
#include <cmath>

#include "core/state/loadsave.h"

namespace qv::game_init {
namespace {

struct MarketTerms {
    int lowValue;  // a reference value is the sum of two draws in this range, times 5 and the product's number
    int highValue;
    int startingProducts;
    double demandBoost;  // the starting products are better than the rest
    double valueBoost;
    int worstDefects;
};

// clang-format off
constexpr OneBased<MarketTerms, 4> kMarketTerms{{{
    {2,  7, 8, 1.25, 1.15, 40},  // Master
    {2,  8, 7, 1.3,  1.2,  30},  // Expert
    {4,  9, 6, 1.5,  1.25, 20},  // Intermediate
    {5, 10, 5, 1.5,  1.25, 20},  // Beginner
}}};
// clang-format on

void drawProduct(ProductMarket& market, int j, const MarketTerms& terms, Dice& dice) {
    market.PD[j] = 20 + dice.random(0, 280);
    market.PQ[j] = dice.random(0, 60);
    // Two statements keep the two draws in a fixed order. For product 10 on Master the sum runs
    // from (2 + 2) * 5 * 10 = 200 to (7 + 7) * 5 * 10 = 700.
    market.PV[j] = dice.random(terms.lowValue, terms.highValue) * 5 * j;
    market.PV[j] += dice.random(terms.lowValue, terms.highValue) * 5 * j;
}

int launchStartingProduct(ProductMarket& market, const MarketTerms& terms, Dice& dice) {
    // Only the first try is held to 15 and up; if that product is already out, the next tries
    // range over the whole catalogue.
    int j = dice.random(15, kProductCount);
    while (market.onMarket(j)) j = dice.random(1, kProductCount);
    market.FS[j] = ProductMarket::kOnMarket;
    market.PA[j] = 125 + dice.random(0, 225);
    market.FSN[j] = true;
    market.PD[j] = static_cast<int>(std::ceil(terms.demandBoost * market.PD[j]));
    market.PV[j] = std::ceil(terms.valueBoost * market.PV[j]);
    // Replaces the defect rate from `drawProduct`, which could be as high as 60.
    market.PQ[j] = dice.random(0, terms.worstDefects);
    return j;
}

Money creditLimit(Level level) {
    if (level == Level::Master) return 300'000;
    return level == Level::Expert ? 250'000 : 200'000;
}

}  // namespace

GameState newGame() { return {.DST = loadsave::getdate()}; }

ProductMarket product(Level level, int gamesStarted, Dice& dice) {
    const MarketTerms& terms = kMarketTerms[code(level)];
    // On the easy levels, a newcomer's first three games start with goods that are sure to sell.
    const bool helpsNewcomer = level >= Level::Intermediate && gamesStarted < 3;

    ProductMarket market;
    for (int j : kProducts) drawProduct(market, j, terms, dice);
    for (int launched = 0; launched < terms.startingProducts; ++launched) {
        const int j = launchStartingProduct(market, terms, dice);
        // Tested after the boost, and drawn only when needed, so this help also shifts the draws
        // that follow.
        if (helpsNewcomer && market.PD[j] < 125) market.PD[j] = dice.random(125, 200);
    }
    return market;
}

Stores player(const GameState& g, Level level, Dice& dice) {
    Stores p;
    for (int i : kStores) {
        storeRecord& store = p[i];
        store.CN = store.CNS = store.TXB = store.GRH[1] = 10'000 * code(g.LV);
        store.TOD = i;
        // Negated, so that `hasGrown()` is false in the first week.
        store.SSX = -kGrowthMarks.draw(dice);
        store.ML = creditLimit(level);
        store.EMMS = kOpenMarks.draw(dice);
        // With a size of 1 this lies between 10 * 7,500 + 75,000 = 150,000 and 25 * 7,500 + 75,000
        // = 262,500.
        store.CC = store.expansionCost(kExpansionSteps.draw(dice));
        store.MNTS = std::min(100, 60 + 10 * code(g.LV));
        for (int j : kProducts) store.UP[j] = 50 * j;
    }
    return p;
}

void build(Game& game, Level level) {
    // Must come first: `game.market` refers to the market inside `game.g`, so a later reset would
    // wipe the products.
    game.g = newGame();
    game.g.LV = level;
    game.market = product(level, game.myData.GP, game.dice);
    game.p = player(game.g, level, game.dice);
}

void start(Game& game, Owner owner) {
    // Owners wrap round after the sixth: with owner code 5, stores 1 to 6 get 5, 6, 1, 2, 3, 4.
    for (int i : kStores) game.p[i].CH = Owner{(code(owner) - 1 + i - 1) % kStoreCount + 1};
    game.g.SCR = ResumePoint::PlayersTurn;
    ++game.myData.GP;
    // The open slot must be set by now, as slot 0 throws std::out_of_range.
    game.myData.SL[game.myData.SLP] = kUsedSlotMarks.draw(game.dice);
}

}  // namespace qv::game_init
