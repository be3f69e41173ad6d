// How many units of a product the customers take from each of the stores that sell it.
#pragma once

#include "core/state/game.h"

namespace qv::endturn {

// The sellers of one product, summed up before any of them has sold.
struct Competition {
    bool playerSells = false;
    int sellers = 0;
    int stock = 0;
    Money advertising = 0;
    int reputation = 0;
    Money askedPrices = 0;  // as they stood before the computer stores answered the player's
    Money stockValue = 0;
    double priceWeights = 0;

    // The cheaper a seller, the more it weighs.
    double priceWeight(Money price) const { return price > 0 ? askedPrices / price : askedPrices; }
};

// From none to the store's whole stock of product j. Nothing is drawn.
int unitsSold(const Game& game, const storeRecord& store, int j, const Competition& competition);

}  // namespace qv::endturn
