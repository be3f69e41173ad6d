#pragma once

#include "core/state/game.h"

namespace qv::startturn {

// The units of product j that the five stores other than i hold.
int rivalStock(const Stores& p, int i, int j);

// Computer store i fills its shelves at the wholesaler, one product at a time. Cash sets it no limit.
void buyGoods(Game& game, int i);

}  // namespace qv::startturn
