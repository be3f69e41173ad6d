// Growing a store by one step of size.
#pragma once

#include "core/state/dice.h"
#include "core/state/records.h"

namespace qv {

inline int constructionWeeks(const storeRecord& store) { return 2 * store.SS; }

// Uses up a permit and pays this week's cost, whether or not the store can afford it.
void startConstruction(storeRecord& store);

// A week of building, which may finish the expansion; then draws the coming week's cost of starting one.
void advanceConstruction(storeRecord& store, Dice& dice);

}  // namespace qv
