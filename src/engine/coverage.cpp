#include "engine/coverage.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr int kScansPerRow = 8;

// Where the level line at `y` crosses the outline, left to right.
std::vector<double> crossings(std::span<const Point> corners, double y) {
    std::vector<double> found;
    for (std::size_t k = 0; k < corners.size(); ++k) {
        const Point from = corners[k];
        const Point to = corners[(k + 1) % corners.size()];
        if ((from.y <= y) != (to.y <= y)) found.push_back(from.x + (y - from.y) / (to.y - from.y) * (to.x - from.x));
    }
    std::ranges::sort(found);
    return found;
}

}  // namespace

std::vector<std::uint8_t> coverage(std::span<const Point> corners, int width, int height) {
    std::vector<std::uint8_t> pixels;
    pixels.reserve(static_cast<std::size_t>(width) * height);
    std::vector<double> change(width + 2);  // from each pixel's coverage to the next one's
    for (int row = 0; row < height; ++row) {
        std::ranges::fill(change, 0);
        for (int scan = 0; scan < kScansPerRow; ++scan) {
            double weight = 255.0 / kScansPerRow;  // added on the way in, taken away on the way out
            for (double crossing : crossings(corners, row + (scan + 0.5) / kScansPerRow)) {
                const double x = std::clamp<double>(crossing, 0, width);
                const int column = static_cast<int>(x);
                change[column] += weight * (column + 1 - x);
                change[column + 1] += weight * (x - column);
                weight = -weight;
            }
        }
        double covered = 0.5;
        for (int column = 0; column < width; ++column) {
            covered += change[column];
            pixels.push_back(static_cast<std::uint8_t>(covered));
        }
    }
    return pixels;
}

}  // namespace engine
