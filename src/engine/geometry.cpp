/*
 * Does the arithmetic of the display tree, which multiplies transforms from parent to child to
 * draw and inverts them to find what a touch hit. Angles are passed in degrees and become radians
 * only inside the trigonometric calls.
 */
#include "engine/geometry.h"

#include <algorithm>
#include <cmath>

namespace engine {

double length(Point vector) { return std::hypot(vector.x, vector.y); }

double angleOf(Point vector) { return degrees(std::atan2(vector.y, vector.x)); }

Point polar(double distance, double angle) {
    return {distance * std::cos(radians(angle)), distance * std::sin(radians(angle))};
}

// Rectangles that do not meet give a negative size, which empty() reports: 0 to 10 against 20 to
// 30 has a width of -10.
Bounds Bounds::clippedTo(const Bounds& other) const {
    const double left = std::max(x, other.x);
    const double top = std::max(y, other.y);
    return {left, top, std::min(right(), other.right()) - left, std::min(bottom(), other.bottom()) - top};
}

Transform Transform::place(Point position, double rotation, double xScale, double yScale) {
    const Point axis = rotation == 0 ? Point{1, 0} : polar(1, rotation);
    return {axis.x * xScale, axis.y * xScale, -axis.y * yScale, axis.x * yScale, position.x, position.y};
}

Bounds Transform::operator()(const Bounds& bounds) const {
    const Point center = (*this)(bounds.center());
    // A 10 by 20 rectangle turned by 90 degrees has a = 0 and c = -1, so w becomes 20. The
    // absolute values keep a mirrored size positive.
    const double w = std::abs(a * bounds.w) + std::abs(c * bounds.h);
    const double h = std::abs(b * bounds.w) + std::abs(d * bounds.h);
    return {center.x - w / 2, center.y - h / 2, w, h};
}

Transform Transform::operator*(const Transform& inner) const {
    const Point origin = (*this)(Point{inner.tx, inner.ty});
    return {a * inner.a + c * inner.b,
            b * inner.a + d * inner.b,
            a * inner.c + c * inner.d,
            b * inner.c + d * inner.d,
            origin.x,
            origin.y};
}

Transform Transform::inverse() const {
    // For a placed node this is xScale * yScale, so there is an inverse only while neither is 0.
    const double det = a * d - b * c;
    return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
}

// The tolerance lets a turn of 180 degrees pass, whose sine comes out near 1e-16 instead of 0.
bool Transform::isUpright() const { return std::abs(b) < 1e-9 && std::abs(c) < 1e-9; }

}  // namespace engine
