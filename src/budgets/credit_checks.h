// The two purchases of the budget screens. Both are refused when the loan would reach the credit limit.
#pragma once

#include "core/state/records.h"

namespace qv {

enum class Expansion { UnderWay, NoCredit, NeedsLoan, Affordable };

inline Expansion checkExpansion(const storeRecord& store) {
    if (store.isBuilding()) return Expansion::UnderWay;
    if (store.spendable() <= store.CC) return Expansion::NoCredit;
    return store.CN < store.CC ? Expansion::NeedsLoan : Expansion::Affordable;
}

enum class Cover { AlreadyInsured, NoCredit, Affordable };

inline Cover checkCover(const storeRecord& store) {
    if (store.IN) return Cover::AlreadyInsured;
    return store.spendable() <= store.premium() ? Cover::NoCredit : Cover::Affordable;
}

}  // namespace qv
