// `ZUL_init` sets up the save root at start-up, as `game_init` does a new game. The log calls the save files "ZUL" too.
#pragma once

#include "core/state/dice.h"
#include "core/state/loadsave.h"
#include "core/state/records.h"

namespace qv::ZUL_init {

// The save root of a fresh installation.
SaveRoot userData(Dice& dice);

// Reads "data.json", gives every missing or unusable key its start value, and writes the file back.
SaveRoot validate(loadsave::SaveFiles& files, Dice& dice);

}  // namespace qv::ZUL_init
