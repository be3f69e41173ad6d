// The plain leaves of the display tree.
#pragma once

#include "engine/node.h"

namespace engine {

class Rect : public Node {
public:
    Rect(Group& parent, Size extent, Color fill, Point hangsBy = {0.5, 0.5})
        : Node(parent), size(extent), color(fill), anchor(hangsBy) {}

    Size size;
    Color color;
    Point anchor;

    void draw(Canvas& canvas, const Transform& toScreen, double opacity) const override;
};

// Its corners are measured from its origin.
class Polygon : public Node {
public:
    Polygon(Group& parent, std::vector<Point> corners, Color fill)
        : Node(parent), color(fill), corners_(std::move(corners)) {}

    Color color;

    void draw(Canvas& canvas, const Transform& toScreen, double opacity) const override;

private:
    std::vector<Point> corners_;
};

// The corners of a rectangle with round ones, centred on the origin.
std::vector<Point> roundedRectangle(Size size, double radius);

// A straight line from its origin to `end`.
class Line : public Rect {
public:
    Line(Group& parent, Point end, double width, Color stroke) : Rect(parent, {length(end), width}, stroke, {0, 0.5}) {
        rotation = angleOf(end);
    }
};

class Image : public Node {
public:
    Image(Group& parent, Picture picture, Size extent);

    Size size;
    Point anchor{0.5, 0.5};
    Color tint;

    const Picture& picture() const { return picture_; }
    void setPicture(Picture picture);
    Bounds bounds() const { return Bounds::anchored(size, anchor); }

    void draw(Canvas& canvas, const Transform& toScreen, double opacity) const override;

private:
    Picture picture_;
};

// A picture stretched into a stroke between two points of the group.
Image& addStroke(Group& parent, Picture picture, Point from, Point to, double width, Color tint);

}  // namespace engine
