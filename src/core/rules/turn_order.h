#pragma once

#include "core/state/game.h"

namespace qv::startturn {

// Draws the rule of the coming week's turn order and gives every store its place. `spending` is what each spent at the
// wholesaler in the week that ended.
void turnOrder(Game& game, const PerStore<Money>& spending);

}  // namespace qv::startturn
