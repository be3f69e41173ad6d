/*
 * Works out how many units the player can take and why a larger number is refused. checkBuy tests
 * offer, then space, then money, so the first limit that is broken gives the answer.
 */
#include "trade/buying.h"

#include <algorithm>
#include <cmath>

#include "core/rules/bands.h"

namespace qv {

// With 40 on offer, room for 25 and money for 31.6 units, the answer is 25. Negative funds give 0.
int maxAffordable(const Game& game, int j) {
    const int most = std::min(game.market.PA[j], freeSpace(game.g, game.player));
    const double paidFor = std::floor(game.player.spendable() / wholesaleCost(j));
    return static_cast<int>(std::max(0.0, std::min<double>(paidFor, most)));
}

Purchase checkBuy(const Game& game, int j, double units) {
    if (units > game.market.PA[j]) return Purchase::NotOnOffer;
    if (units > freeSpace(game.g, game.player)) return Purchase::NoRoom;
    const int most = maxAffordable(game, j);
    if (units <= most) return units > 0 ? Purchase::Allowed : Purchase::Nothing;
    if (most > 0) return Purchase::TooDear;
    return game.player.isBankrupt() ? Purchase::NoCredit : Purchase::NoMoney;
}

// Steps shrink as the room runs out: from 70 of 100 it goes up by 25 to 95, then by 1 to 96.
double moreUnits(double units, int most) {
    constexpr Bands<int> kStepByRoomLeft{{{1, 0}, {10, 1}, {25, 10}, {150, 25}}, 50};
    return units + kStepByRoomLeft(most - units);
}

double fewerUnits(double units) {
    constexpr Bands<int> kStep{{{1, 0}, {10, 1}, {20, 5}, {100, 10}, {200, 25}}, 50};
    return units - kStep(units);
}

}  // namespace qv
