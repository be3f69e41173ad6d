/*
 * Works out unit profit, suggested prices and arrow steps from the game state, without changing
 * it.
 */
#include "trade/pricing.h"

#include <algorithm>
#include <cmath>

#include "core/rules/bands.h"

namespace qv {

Money profitEstimate(const Game& game, int j) {
    const Money price = game.player.UP[j];
    // Expected refunds are rounded up to whole dollars: at a price of 50 and a PQ of 3 they are
    // 1.5, so 2 is taken off.
    return price - wholesaleCost(j) - std::ceil(0.01 * game.market.PQ[j] * price);
}

std::array<Money, 3> pricePresets(const Game& game, int j) {
    const Money saved = game.player.PS[j];
    if (saved > 0) return {std::floor(0.25 * saved), std::floor(0.5 * saved), saved};
    const Money low = (game.g.isHard() ? 35 : 50) * j;
    return {low, 2 * low, 4 * low};
}

Money priceUp(Money price) {
    constexpr Bands<int> kStep{{{11, 1}, {26, 5}, {101, 25}, {501, 50}}, 100};
    return std::min(price + kStep(price), kHighestPrice);
}

Money priceDown(Money price) {
    // These bands differ from those in priceUp, so the arrows need not undo each other: 15 goes up
    // to 20, but 20 goes down to 19.
    constexpr Bands<int> kStep{{{25, 1}, {50, 5}, {200, 25}, {2'500, 50}}, 100};
    return std::max(price - kStep(price), 0.0);
}

}  // namespace qv
