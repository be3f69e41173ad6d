// The sealed-bid auction of a building permit.
#pragma once

#include "core/state/game.h"

namespace qv {

// The computer stores bid around the best bid so far (ACH), which is never reckoned higher than this.
inline constexpr Money kHighestReferenceBid = 1'000'000;

// What a store's bid is worth in the auction. It never pays more than the bid itself.
inline Money countedBid(const storeRecord& store) { return store.bidCountsDouble() ? store.AB * 2 : store.AB; }

namespace startturn {

// Computer store i places its bid, knowing those placed before it.
void bidAuction(Game& game, int i);

// Gives the permit to the highest bidder, or leaves the auction tied for another week.
void auctionResult(Game& game);

}  // namespace startturn
}  // namespace qv
