/*
 * Answers questions about the records that take a loop or a rounding, working each out afresh from
 * the current fields.
 */
#include "core/state/records.h"

#include <cmath>
#include <numeric>

namespace qv {

// False as well when `first` lies above the last product, as the loop then never runs.
bool ProductMarket::anyOnMarket(int first) const {
    for (int j = first; j <= kProductCount; ++j) {
        if (onMarket(j)) return true;
    }
    return false;
}

// Rounded up to whole dollars; the default store pays 3,000 * 2 * 1 = 6,000.
Money storeRecord::premium() const { return std::ceil(INR * INC * SS); }

int storeRecord::totalStock() const { return std::accumulate(U.begin(), U.end(), 0); }

}  // namespace qv
