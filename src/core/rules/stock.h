// Goods that come onto a store's shelves.
#pragma once

#include "core/state/records.h"

namespace qv {

// Adds units of product j that cost `cost` in all, and moves the average cost to match. Paying is the caller's.
void addStock(storeRecord& store, int j, int units, Money cost);

// The whole purchase: the wholesaler's offer shrinks, the store pays, into a loan if need be, and takes the goods.
void buyWholesale(ProductMarket& market, storeRecord& store, int j, int units, Money cost);

}  // namespace qv
