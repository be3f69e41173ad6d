#include "core/state/records.h"

#include <numeric>

namespace qv {

bool ProductMarket::anyOnMarket(int first) const {
    for (int j = first; j <= kProductCount; ++j) {
        if (onMarket(j)) return true;
    }
    return false;
}

int storeRecord::totalStock() const { return std::accumulate(U.begin(), U.end(), 0); }

}  // namespace qv
