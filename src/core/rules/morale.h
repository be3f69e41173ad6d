#pragma once

#include "core/state/game.h"

namespace qv::startturn {

// Moves store i's morale by a week at its pay scale.
void morale(Game& game, int i);

}  // namespace qv::startturn
