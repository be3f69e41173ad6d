#pragma once

#include "core/state/game.h"

namespace qv::endturn {

// The price that a computer store charges for product j once it has seen what the player does.
Money answeredPrice(const Game& game, const storeRecord& store, int j);

}  // namespace qv::endturn
