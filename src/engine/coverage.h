#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/geometry.h"

namespace engine {

// How much of each pixel a polygon covers, 0 to 255, row by row. The corners are given in pixels.
std::vector<std::uint8_t> coverage(std::span<const Point> corners, int width, int height);

}  // namespace engine
