/*
 * Moves a store through an expansion: CMP counts down the weeks of building, and reaching 0
 * completes the growth.
 */
#include "core/rules/construction.h"

namespace qv {

void startConstruction(storeRecord& store) {
    --store.PMT;
    store.CN -= store.CC;
    store.CMP = constructionWeeks(store);
}

void advanceConstruction(storeRecord& store, Dice& dice) {
    if (store.isBuilding()) {
        --store.CMP;
        store.SSX = -kGrowthMarks.draw(dice);
    }
    // Tested after the countdown, so a store with CMP at 1 grows in this very call and then gets a
    // new idle mark.
    if (store.CMP == 0) {
        ++store.SS;
        store.EMN += 10;
        store.SSX = kGrowthMarks.draw(dice);
        store.CMP = -kIdleMarks.draw(dice);
    } else if (store.isIdle()) {
        store.CMP = -kIdleMarks.draw(dice);
        store.SSX = -kGrowthMarks.draw(dice);
    }
    store.CC = store.expansionCost(kExpansionSteps.draw(dice));
}

}  // namespace qv
