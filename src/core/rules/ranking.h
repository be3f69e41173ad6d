#pragma once

#include "core/state/game.h"

namespace qv::startturn {

// Store numbers by place: element 1 is the first store.
using Ranking = PerStore<int>;

// One tie-breaker for each store: six different numbers from 1 to 99.
PerStore<int> getNum(Dice& dice);

// Highest value first; a store's key is its value times 100 plus its tie-breaker. Fractions can still make two keys
// equal, and then the lower store number goes first.
Ranking rankBy(const PerStore<double>& values, const PerStore<int>& tieBreakers);

// By cash, with freshly drawn tie-breakers.
Ranking getRanking(const Game& game);

// The stores in the order in which they play this week.
Ranking playOrder(const Stores& p);

int placeOf(int store, const Ranking& ranking);

}  // namespace qv::startturn
