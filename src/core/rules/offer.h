#pragma once

#include "core/state/game.h"

namespace qv::startturn {

// Replaces the wholesaler's offer by the coming week's, in quantities that suit a store of the average capacity.
void drawOffer(Game& game, double averageCapacity);

}  // namespace qv::startturn
