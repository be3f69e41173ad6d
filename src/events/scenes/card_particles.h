#pragma once

#include "core/kit/stagecraft.h"
#include "events/rules/event_card.h"

namespace qv {

// Starts the particles of card n over its picture. They last as long as `layer`.
void startParticles(Group& layer, Effect effect, int n);

}  // namespace qv
