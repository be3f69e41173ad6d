/*
 * Books uninsured losses on the player's store, marking `temp` whether or not a policy covers
 * them, and draws dear products.
 */
#include "events/rules/dealer.h"

namespace qv {

void Dealer::loseCash(Money amount) const {
    temp = kCashLost;
    if (!store.IN) store.CN -= amount;
}

void Dealer::loseGoods(double share) const {
    temp = kGoodsLost;
    if (store.IN) return;
    for (int& units : store.U) units -= static_cast<int>(roundHalfUp(share * units));
}

int Dealer::drawDearProduct(int units) const {
    const ProductMarket& market = g.PD;
    const int first = market.firstDearProduct();
    int j = dice.random(first, kProductCount);
    while (!market.onMarket(j)) {
        // At least one product from `first` up must be on the market, or this loop never ends.
        j = dice.random(first, kProductCount);
        if (market.PD[j] < units) j = dice.random(first, kProductCount);
    }
    return j;
}

CardMaker plainCard(eventCard card) {
    return [card = std::move(card)](const Dealer&) { return card; };
}

}  // namespace qv
