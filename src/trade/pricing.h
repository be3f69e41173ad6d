// The player's retail prices.
#pragma once

#include <array>

#include "core/state/game.h"

namespace qv {

inline constexpr Money kHighestPrice = 99'999;

// What a unit of product j earns at the player's price, after its wholesale cost and the refunds to be expected.
Money profitEstimate(const Game& game, int j);

// The low, middle and high suggestion: from the price saved with a note if there is one, or else from the level.
std::array<Money, 3> pricePresets(const Game& game, int j);

// Where the arrows take a price.
Money priceUp(Money price);
Money priceDown(Money price);

}  // namespace qv
