#include "events/rules/struck_store.h"

#include <algorithm>
#include <cmath>

#include "core/state/money.h"

namespace qv {
namespace {

// Only the limit that lies ahead is applied: an award may have left the reputation over the top until the week's end.
int moved(int score, int points) {
    return points > 0 ? std::min(score + points, kFullGauge) : std::max(score + points, 0);
}

int scaled(int score, double share) { return static_cast<int>(std::floor(share * score)); }

}  // namespace

Money StruckStore::perShelf(int low, int high) const {
    return static_cast<Money>(storeCapacity(g, store)) * dice.random(low, high);
}

void StruckStore::changeReputation(int points) const { store.REP = moved(store.REP, points); }

void StruckStore::changeMorale(int points) const { store.EMM = moved(store.EMM, points); }

void StruckStore::scaleReputation(double share) const { store.REP = scaled(store.REP, share); }

void StruckStore::scaleMorale(double share) const { store.EMM = scaled(store.EMM, share); }

void StruckStore::raisePremium() const {
    // Premiums are billed rounded up, and 1.1 * 3000 is a hair above 3300. Six decimals keep that dollar off the bill.
    store.INR = roundHalfUp(1.1 * store.INR * 1e6) / 1e6;
}

void StruckStore::lowerPremium() const { store.INR = std::ceil(0.9 * store.INR); }

void StruckStore::takeAdDeal() const {
    store.CN -= adDealPrice();
    store.ADL += adDealWorth();
}

Money StruckStore::tradersOffer() const {
    Money retailValue = 0;
    for (const int j : kProducts) {
        if (store.U[j] > 1) retailValue += store.UP[j] * store.U[j];
    }
    return std::ceil(0.55 * retailValue);
}

void StruckStore::sellHalfToTrader() const {
    store.CN += tradersOffer();
    for (int& units : store.U) units -= units / 2;
}

void StruckStore::buyGoodwill(Money gift) const {
    store.CN -= gift;
    changeReputation(150);
}

void StruckStore::treatStaff(Money cost, int morale) const {
    store.CN -= cost;
    changeMorale(morale);
}

void StruckStore::buyPermit(Money price) const {
    store.CN -= price;
    store.PMT += 1;
}

void StruckStore::buyRobots(Money price) const {
    store.CN -= price;
    store.EMN = std::max(store.EMN - 2, 0);
    changeMorale(-150);
}

}  // namespace qv
