#pragma once

#include "core/state/game.h"
#include "events/rules/card_numbers.h"

namespace qv::endturn {

// The card that strikes the player's store after card `prev` (0 for the week's first), or card::None. It only draws and
// changes no record, so its answer may be dropped.
int checkevent(const Game& game, int prev);

}  // namespace qv::endturn
