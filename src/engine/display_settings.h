#pragma once

#include <span>

#include "engine/geometry.h"

namespace engine {

// A sharper set of the pictures.
struct ImageVariant {
    const char* suffix;
    int density;       // pixels to a unit
    double fromScale;  // used from this display scale up
};

struct DisplaySettings {
    const char* title;
    const char* icon;
    const char* fontFile;
    Size content;     // the logical screen, always shown whole
    Size bleed;       // how far round its centre drawing may reach into the letterbox bars
    Color barColor;   // what is left of the bars
    int windowScale;  // at first
    int fps;
    std::span<const ImageVariant> variants;  // from coarse to sharp
};

}  // namespace engine
