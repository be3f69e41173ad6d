#pragma once

#include "core/kit/bubble.h"
#include "core/state/game.h"

namespace qv {

// The bubble on the town map that leads the first game's player to the next place, while there is one.
std::optional<BubbleOptions> mapPrompt(Game& game);

}  // namespace qv
