/*
 * Takes goods into stock at a running average cost; limits on units and cash are left to the
 * caller.
 */
#include "core/rules/stock.h"

#include "core/state/money.h"

namespace qv {

void addStock(storeRecord& store, int j, int units, Money cost) {
    if (store.U[j] <= 0) store.U[j] = 0;
    if (store.U[j] == 0 || store.COG[j] < 0) store.COG[j] = 0;
    // Ten units at 50 plus 30 for 2,100 average 65.
    const Money value = store.U[j] * store.COG[j] + cost;
    store.U[j] += units;
    if (store.U[j] > 0) store.COG[j] = roundHalfUp(value / store.U[j]);
}

void buyWholesale(ProductMarket& market, storeRecord& store, int j, int units, Money cost) {
    market.PA[j] -= units;
    store.TODW += cost;
    store.CN -= cost;
    addStock(store, j, units, cost);
}

}  // namespace qv
