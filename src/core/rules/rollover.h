#pragma once

#include "core/state/game.h"

namespace qv::startturn {

// The weekly rollover, the last step of closing a week: draws the coming week's event, turn order, demand and offer,
// and readies every store for it.
void reset_1(Game& game);

}  // namespace qv::startturn
