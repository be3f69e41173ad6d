#pragma once

#include <array>
#include <type_traits>

#include "core/state/records.h"

namespace qv::test {

// Sets a field of all six stores at once, so that a test can lay the stores out as a table: a row a field, a column a
// store.
class StoreTable {
public:
    explicit StoreTable(Stores& p) : p_(p) {}

    template <typename T>
    void operator()(T storeRecord::*field, const std::type_identity_t<std::array<T, kStoreCount>>& values) const {
        for (int i : kStores) p_[i].*field = values[i - 1];
    }

private:
    Stores& p_;
};

}  // namespace qv::test
