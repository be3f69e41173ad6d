#pragma once

#include "core/state/game.h"

namespace qv::startturn {

// Moves store i's reputation by a week at its budget levels and by the goods on its shelves.
void reputation(Game& game, int i);

// Moves every store's reputation by its share of all advertising. The rollover brings it back into range.
void adEffect(Game& game);

}  // namespace qv::startturn
