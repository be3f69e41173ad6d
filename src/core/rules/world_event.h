#pragma once

#include "core/state/game.h"

namespace qv::startturn {

// Draws the coming week's game-wide event, and changes the product or the tax rate that it is about.
void drawWorldEvent(Game& game);

}  // namespace qv::startturn
