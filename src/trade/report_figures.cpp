/*
 * Derives the reports' figures from the store records, which it only reads. Results are returned
 * by value, so they stay as they were when the records change later.
 */
#include "trade/report_figures.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

#include "core/rules/weekly_costs.h"
#include "core/state/money.h"

namespace qv {

std::vector<int> carriedProducts(const storeRecord& store) {
    std::vector<int> products;
    for (int j : kProducts) {
        // Unsold units count too, so a product that found no buyer is still listed.
        if (store.USL[j] > 0 || store.UUL[j] > 0) products.push_back(j);
    }
    return products;
}

ProfitShares profitShares(const Stores& p, int j) {
    Money total = 0;
    // Losses count as zero, so the percentages divide up only the profits made.
    for (const storeRecord& store : p) total += std::max(store.USPF[j], 0.0);

    ProfitShares shares{.chartstore = {kPlayer}, .anyProfit = total > 0};
    int last = 0;
    // Percent not yet given out. Three equal profits take 33 each and leave 1, so the last store
    // gets 34. It can also go negative: 99.5 and 0.5 round to 100 and 1, and a last store with 1
    // drops to 0.
    int unshared = 100;
    for (int i : kStores) {
        if (p[i].USPF[j] <= 0) continue;
        shares.storeShare[i] = static_cast<int>(roundHalfUp(100 * p[i].USPF[j] / total));
        unshared -= shares.storeShare[i];
        if (i != kPlayer) shares.chartstore.push_back(i);
        last = i;
    }
    // The last store makes up for the rounding, as far as its own share allows.
    if (shares.anyProfit) shares.storeShare[last] = std::max(0, shares.storeShare[last] + unshared);
    return shares;
}

Overhead comingOverhead(const Game& game) {
    const storeRecord& store = game.player;
    // Loan interest arises only while CN is negative: -2,000 at an LR of 5 costs 100.
    return {
        .wages = wagesDue(store),
        .maintenance = maintenanceCost(game.g, store, store.MNT),
        .image = imageCost(game.g, store, store.IMG),
        .publicService = publicServiceCost(game.g, store, store.PUS),
        .insurance = store.IN || store.INA >= store.INC ? store.premium() : 0,
        .ads = advertisingCost(game.g, store, store.AD),
        .loanInterest = store.CN < 0 ? -0.01 * store.CN * store.LR : 0,
    };
}

double WeekResult::ratio() const {
    // Guards the division. Without overhead, a profit counts as better than any finite ratio, and
    // a loss or zero as 0.
    if (overhead != 0) return profit / overhead;
    return profit > 0 ? std::numeric_limits<double>::infinity() : 0;
}

WeekResult lastWeeksResult(const Game& game) {
    const storeRecord& store = game.player;
    // A negative IPL is interest paid, so -40 adds 40 to the overhead; a positive one adds
    // nothing.
    const Money interestPaid = std::max(-store.IPL, 0.0);
    // The cast keeps the fraction even between whole numbers: 30 units in a capacity of 120 give a
    // fill of 25.
    const double shareLeft = static_cast<double>(store.totalStock()) / storeCapacity(game.g, store);
    return {
        .profit = std::accumulate(store.USPF.begin(), store.USPF.end(), 0.0),
        .overhead = std::ceil(store.ADL + store.IMGL + store.PUSL + store.MNTL + store.EMPL + store.INL + interestPaid),
        .fill = static_cast<int>(std::min(100 * shareLeft, 100.0)),
    };
}

}  // namespace qv
