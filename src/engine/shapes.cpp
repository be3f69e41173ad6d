/*
 * Turns each leaf node into a single canvas call, passing on its geometry with the transform.
 * Opacity arrives only at drawing time and fades a copy of the node's colour, so the node itself
 * stays as it was set.
 */
#include "engine/shapes.h"

#include "engine/stage.h"

namespace engine {

void Rect::draw(Canvas& canvas, const Transform& toScreen, double opacity) const {
    canvas.fillRect(Bounds::anchored(size, anchor), toScreen, color.faded(opacity));
}

void Polygon::draw(Canvas& canvas, const Transform& toScreen, double opacity) const {
    canvas.fillPolygon(corners_, toScreen, color.faded(opacity));
}

std::vector<Point> roundedRectangle(Size size, double radius) {
    // The arcs' centres lie one radius inside the edges: 100 by 60 with radius 10 puts them at 40
    // and 20 from the middle.
    const double x = size.w / 2 - radius;
    const double y = size.h / 2 - radius;
    std::vector<Point> corners;
    int start = 0;
    // The centres must come in this order, since each takes the next quarter turn. Each quarter
    // gives 16 points, 6 degrees apart with both ends included.
    for (Point center : {Point{x, y}, Point{-x, y}, Point{-x, -y}, Point{x, -y}}) {
        for (int angle = start; angle <= start + 90; angle += 6) corners.push_back(center + polar(radius, angle));
        start += 90;
    }
    return corners;
}

Image::Image(Group& parent, Picture picture, Size extent) : Node(parent), size(extent) {
    setPicture(std::move(picture));
}

void Image::setPicture(Picture picture) {
    // A missing picture is only reported, and is then set all the same.
    stage().requirePicture(picture.file);
    picture_ = std::move(picture);
}

void Image::draw(Canvas& canvas, const Transform& toScreen, double opacity) const {
    canvas.drawPicture(picture_, bounds(), toScreen, tint.faded(opacity), Blend::Normal);
}

Image& addStroke(Group& parent, Picture picture, Point from, Point to, double width, Color tint) {
    Image& stroke = parent.add<Image>(from, std::move(picture), Size{length(to - from), width});
    // Hangs by the middle of its left end, so that the rotation turns it about `from`.
    stroke.anchor = {0, 0.5};
    stroke.rotation = angleOf(to - from);
    stroke.tint = tint;
    return stroke;
}

}  // namespace engine
