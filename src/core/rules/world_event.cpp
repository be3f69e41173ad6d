/*
 * Settles what happens game-wide in a week and leaves the result in the game state: WE holds the
 * event and WEP, where one is drawn, the product. Of 100 draws about 90 end in the quiet range, 6
 * in a warning and 4 in market news. Market news acts at once on defects, demand or the tax rate,
 * while the other two kinds change nothing here beyond WE and WEP. All chance comes from
 * game.dice, so the order of the draws is part of the outcome.
 */
#include "core/rules/world_event.h"

#include <algorithm>
#include <cmath>

namespace qv::startturn {
namespace {

using enum WorldEvent;

WorldEvent drawBetween(Dice& dice, WorldEvent first, WorldEvent last) {
    return WorldEvent{dice.random(code(first), code(last))};
}

// One of the dear products on the market, or any on it while none of those is.
int drawDearProduct(const Game& game) {
    const int first = game.market.firstDearProduct();
    // The loop ends only when it meets a product on the market, so firstDearProduct must return a
    // start with at least one such product at or above it.
    int j = game.dice.random(first, kProductCount);
    while (!game.market.onMarket(j)) j = game.dice.random(first, kProductCount);
    return j;
}

// Any product on the market, with a leaning toward the shoddy ones.
int drawShoddyProduct(const Game& game) {
    int j = game.dice.random(1, kProductCount);
    while (!game.market.onMarket(j)) {
        j = game.dice.random(1, kProductCount);
        // The second draw is not held against 25 again, so a product below it can still come out;
        // the loop then checks that it is on the market.
        if (game.market.PQ[j] < 25) j = game.dice.random(1, kProductCount);
    }
    return j;
}

void changeDefects(Game& game, int j, int change) {
    game.g.WEP = j;
    // A product at 10 that loses 25 stops at 0.
    game.market.PQ[j] = std::clamp(game.market.PQ[j] + change, 0, 100);
}

void scaleDemand(Game& game, int j, double factor) {
    game.g.WEP = j;
    // Rounding up keeps a positive demand from reaching 0: 1 halved is 1 again, and 9 times 0.9
    // stays 9.
    game.market.PD[j] = static_cast<int>(std::ceil(factor * game.market.PD[j]));
}

void drawMarketNews(Game& game) {
    GameState& g = game.g;
    g.WE = drawBetween(game.dice, QualityUp, TaxCut);
    // This product stands for the two tax events alone; the other cases overwrite it with the
    // product they change.
    g.WEP = game.dice.random(10, kProductCount);
    // The two checks turn the rate back at its ends. A hike at 30 still passes and gives 31, where
    // the next hike becomes a cut; a cut at 10 gives 9, where the next cut becomes a hike.
    if (g.WE == TaxHike && g.TXR > 30) g.WE = TaxCut;
    if (g.WE == TaxCut && g.TXR < 10) g.WE = TaxHike;

    switch (g.WE) {
        case QualityUp: return changeDefects(game, drawDearProduct(game), -25);
        case QualityDown: return changeDefects(game, drawDearProduct(game), 10);
        case DemandUp: return scaleDemand(game, drawDearProduct(game), 1.25);
        case DemandDown: return scaleDemand(game, drawShoddyProduct(game), 0.9);
        case DemandSpike: return scaleDemand(game, drawDearProduct(game), 1.5);
        case DemandFall: return scaleDemand(game, drawShoddyProduct(game), 0.5);
        default: g.TXR += g.WE == TaxHike ? 1 : -1;
    }
}

}  // namespace

void drawWorldEvent(Game& game) {
    if (game.dice.random(1, 100) <= 90) {
        game.g.WE = drawBetween(game.dice, FirstQuiet, LastQuiet);
        game.g.WEP = game.dice.random(1, kProductCount);
    } else if (game.dice.random(1, 10) > 4) {
        game.g.WE = drawBetween(game.dice, FirstWarning, LastWarning);
    } else {
        drawMarketNews(game);
    }
}

}  // namespace qv::startturn
