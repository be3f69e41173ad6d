// What a player would see on a stage: all that is visible and at least partly on the screen, bottom to top.
#pragma once

#include <string>
#include <vector>

#include "engine/stage.h"

namespace qv::drive {

struct SeenText {
    std::string text;       // unwrapped
    double size;            // as drawn
    engine::Bounds bounds;  // of its lines
    engine::Color color;
};

struct SeenImage {
    std::string file;
    engine::Bounds bounds;
};

struct SeenControl {
    std::string name;
    engine::Bounds bounds;
};

struct Sight {
    std::vector<SeenText> texts;
    std::vector<SeenImage> images;
    std::vector<SeenControl> controls;
};

Sight lookAt(engine::Stage& stage);

// The named controls that a tap on their centre would reach.
std::vector<SeenControl> controlsOn(engine::Stage& stage);

}  // namespace qv::drive
