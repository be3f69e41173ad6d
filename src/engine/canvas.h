// What the display tree needs of a graphics library.
#pragma once

#include <functional>
#include <span>
#include <string>

#include "engine/geometry.h"
#include "engine/picture.h"

namespace engine {

enum class Blend { Normal, Additive };

// Every shape is given in coordinates of its own, with the transform that takes it to the logical screen.
class Canvas {
public:
    virtual ~Canvas() = default;

    virtual void fillRect(const Bounds& bounds, const Transform& toScreen, Color color) = 0;
    virtual void fillPolygon(std::span<const Point> corners, const Transform& toScreen, Color color) = 0;
    virtual void drawPicture(const Picture& picture, const Bounds& bounds, const Transform& toScreen, Color tint,
                             Blend blend) = 0;
    // One line with the origin on its baseline, `anchor` of the way from its left end to its right.
    virtual void drawText(const std::string& line, double size, double anchor, const Transform& toScreen,
                          Color color) = 0;

    // Of all that `draw` draws, only what lies inside the bounds, or under the mask, is shown.
    virtual void clipped(const Bounds& onScreen, const std::function<void()>& draw) = 0;
    virtual void masked(const Picture& mask, const Bounds& onScreen, const std::function<void()>& draw) = 0;
};

// What must be known of the font and the pictures before anything is drawn.
class Assets {
public:
    virtual ~Assets() = default;

    // At size 1. It does not depend on the window, so a text wraps alike at every scale.
    virtual double textWidth(const std::string& text) = 0;
    virtual bool hasPicture(const std::string& file) = 0;
    virtual std::size_t textureMemory() const = 0;
};

}  // namespace engine
