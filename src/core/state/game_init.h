// The records of a new game.
#pragma once

#include "core/state/game.h"

namespace qv::game_init {

GameState newGame();
ProductMarket product(Level level, int gamesStarted, Dice& dice);
// Cash and condition follow the level of `g`, the credit limit follows `level`.
Stores player(const GameState& g, Level level, Dice& dice);

// Replaces the open game by a new one at that level, whose stores have no owners yet.
void build(Game& game, Level level);
// Gives the player's store that owner and the other stores the owners who follow, and marks the open slot as used.
void start(Game& game, Owner owner);

}  // namespace qv::game_init
