// What a week costs a store as it stands. The budgets take the level apart, so that a screen can price each choice.
#pragma once

#include <cmath>

#include "core/state/records.h"

namespace qv {

inline Money advertisingCost(const GameState& g, const storeRecord& store, int AD) { return g.ADB * store.SS * AD; }

inline Money imageCost(const GameState& g, const storeRecord& store, int IMG) { return g.IMB * store.SS * IMG; }

inline Money publicServiceCost(const GameState& g, const storeRecord& store, int PUS) { return g.PUB * store.SS * PUS; }

inline Money maintenanceCost(const GameState& g, const storeRecord& store, int MNT) { return MNT * g.MNTB * store.SS; }

// For the whole staff, whether or not they are on strike.
inline Money wages(const storeRecord& store, int EMPS) { return EMPS * store.EMP * store.EMN; }

// Staff who are out on strike draw no pay.
inline Money wagesDue(const storeRecord& store) { return store.EMM < 0 ? 0 : wages(store, store.EMPS); }

// Earned above 0, paid below. Rounding down makes the smallest loan cost a dollar.
inline Money weeklyInterest(const storeRecord& store) {
    constexpr double kYearlyPercentToWeek = 0.0001923076923076923;  // 1 / 5200
    if (store.CN < 0) return std::floor(0.01 * store.LR * store.CN);
    return std::floor(kYearlyPercentToWeek * store.SR * store.CN);
}

}  // namespace qv
