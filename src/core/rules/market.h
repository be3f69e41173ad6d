#pragma once

#include "core/state/game.h"

namespace qv::endturn {

// The week's sale: all six stores sell every product on the market, and book what the reports will show.
void sellproducts(Game& game);

}  // namespace qv::endturn
