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
        store.SSX = -dice.random(1, 50);
    }
    if (store.CMP == 0) {
        ++store.SS;
        store.EMN += 10;
        store.SSX = dice.random(1, 50);
        store.CMP = -dice.random(10, 50);
    } else if (store.isIdle()) {
        store.CMP = -dice.random(10, 50);
        store.SSX = -dice.random(1, 50);
    }
    store.CC = store.expansionCost(dice.random(10, 25));
}

}  // namespace qv
