#pragma once

#include "core/kit/stagecraft.h"
#include "engine/particles.h"

namespace qv {

// The coins that burst out of a windfall or a good week.
inline engine::ParticleType coinScatter(engine::Varied rotation) {
    return {
        .picture = "PNG/coin62x62.png",
        .size = {62, 62},
        .speed = {250, 50},
        .speedChange = -0.5,
        .spread = 360,
        .weight = 0.35,
        .fadeOut = -2,
        .fadeOutDelay = 1s,
        .rotation = rotation,
        .spin = 180,
    };
}

}  // namespace qv
