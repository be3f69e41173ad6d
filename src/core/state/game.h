#pragma once

#include "core/state/dice.h"
#include "core/state/records.h"

namespace qv {

// What a rule works on: the open game's records, changed in place, and the dice. It owns none of them, and stays good
// when another game is loaded into the save root.
struct Game {
    Game(SaveRoot& root, Dice& gameDice)
        : myData(root), g(root.g), market(root.g.PD), p(root.p), player(root.p[kPlayer]), dice(gameDice) {}

    SaveRoot& myData;
    GameState& g;
    ProductMarket& market;
    Stores& p;
    storeRecord& player;
    Dice& dice;
};

}  // namespace qv
