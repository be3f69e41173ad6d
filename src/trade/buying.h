// What the player may buy at the wholesaler.
#pragma once

#include "core/state/game.h"

namespace qv {

// The most of product j that the offer, the shelves and the credit allow.
int maxAffordable(const Game& game, int j);

enum class Purchase { NotOnOffer, NoRoom, NoCredit, NoMoney, TooDear, Allowed, Nothing };
Purchase checkBuy(const Game& game, int j, double units);

// Where the arrows take an amount. Going up never passes `most`.
double moreUnits(double units, int most);
double fewerUnits(double units);

}  // namespace qv
