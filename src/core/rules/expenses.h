#pragma once

#include "core/state/game.h"

namespace qv::startturn {

// Books and pays one week of store i: budgets, wages, interest and automatic insurance. A computer store first chooses
// its levels.
void payexpenses(Game& game, int i);

// Insures the store for this week, whether or not it can afford the premium.
void buyCover(storeRecord& store);

// Pays store i's quarterly tax on the cash that it gained since the last one, and gives the tax. Below 0 it is a
// refund.
Money payTaxes(Game& game, int i);

}  // namespace qv::startturn
