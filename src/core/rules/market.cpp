/*
 * Sells one product after another across the stores and books the results. For each product, the
 * computer stores first settle their prices and the field is summed into one Competition; each
 * store's sale is then worked out against those same sums, although stock shrinks as the sales are
 * booked. Profit in SPF builds up over the products, so the reports must be cleared before the
 * first one.
 */
#include "core/rules/market.h"

#include <algorithm>
#include <cmath>

#include "core/rules/customers.h"
#include "core/rules/repricing.h"

namespace qv::endturn {
namespace {

void clearReport(storeRecord& store) {
    store.SPF = 0;
    store.USL = store.UUL = store.DUL = {};
    store.USPF = {};
    // Keeps the week's opening prices in UPL; openMarket overwrites the entry of a computer store
    // that answers the player.
    store.UPL = store.UP;
}

// Lets the computer stores answer the player's price of product j, and sums up its sellers.
Competition openMarket(Game& game, int j) {
    Competition all{.playerSells = game.player.sells(j)};
    for (int i : kStores) {
        storeRecord& store = game.p[i];
        if (store.onStrike()) continue;
        if (store.sells(j)) {
            ++all.sellers;
            all.stock += store.U[j];
            all.advertising += store.ADL;
            all.reputation += store.REP;
            all.askedPrices += store.UP[j];
        }
        if (i != kPlayer) store.UPL[j] = store.UP[j] = answeredPrice(game, store, j);
        all.stockValue += store.U[j] * store.UP[j];
    }
    // The weights need a second pass, as computer prices settle only during the first.
    for (const storeRecord& store : game.p) {
        if (store.sells(j)) all.priceWeights += all.priceWeight(store.UP[j]);
    }
    return all;
}

// Defective units are refunded in full and do not go back on the shelf.
void bookSale(storeRecord& store, int j, int sold, int defectRate) {
    // For example, 30 sold at 100 with a defect rate of 7 return 2 units: cash rises by 3,000 -
    // 200, and at a cost of 60 the profit is 30 * 40 - 200 = 1,000.
    const Money price = store.UP[j];
    const int returned = static_cast<int>(std::floor(0.01 * defectRate * sold));
    store.U[j] -= sold;
    store.USL[j] = sold;
    store.DUL[j] = returned;
    store.UUL[j] = store.U[j];
    store.CN += sold * price;
    store.CN -= price * returned;
    if (store.COG[j] < 0) store.COG[j] = wholesaleCost(j);
    store.USPF[j] = sold * (price - store.COG[j]) - returned * price;
    store.SPF += store.USPF[j];
}

// The bank never lets a computer store go under.
void bailOut(storeRecord& store, Dice& dice) {
    store.ML += 25'000;
    if (store.isBankrupt()) store.CN = -store.ML + dice.random(1'000, 10'000);
}

}  // namespace

void sellproducts(Game& game) {
    for (storeRecord& store : game.p) clearReport(store);
    for (int j : kProducts) {
        if (!game.market.onMarket(j)) continue;
        const Competition competition = openMarket(game, j);
        for (int i : kStores) {
            storeRecord& store = game.p[i];
            // The clamp keeps the returned units between none and all of those sold.
            const int defectRate = std::clamp(game.market.PQ[j] + game.dice.wobble(10), 0, 100);
            bookSale(store, j, unitsSold(game, store, j, competition), defectRate);
            if (i != kPlayer && store.isBankrupt()) bailOut(store, game.dice);
        }
    }
}

}  // namespace qv::endturn
