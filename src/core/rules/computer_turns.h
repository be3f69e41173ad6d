#pragma once

#include "core/state/game.h"

namespace qv::startturn {

// Plays the computer stores placed before the player that have not played yet, with their taxes and bids.
void opBefore(Game& game);
// The same for every computer store that has not played yet.
void opAfter(Game& game);

// One turn of computer store i: it buys, prices, may start to build, and books its week.
void op_taketurn(Game& game, int i);

// What ends every store's turn, the player's too: expenses, morale and reputation.
void bookWeek(Game& game, int i);

}  // namespace qv::startturn
