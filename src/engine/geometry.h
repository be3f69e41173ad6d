// Points, sizes and their transforms, in the units of the logical screen. Y runs down, angles run clockwise.
#pragma once

#include <numbers>
#include <type_traits>

namespace engine {

template <typename T>
concept Number = std::is_arithmetic_v<T>;

struct Point {
    double x = 0;
    double y = 0;

    constexpr Point() = default;
    constexpr Point(Number auto across, Number auto down) : x(across), y(down) {}

    constexpr Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    constexpr Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    constexpr Point operator*(double factor) const { return {x * factor, y * factor}; }
    bool operator==(const Point&) const = default;
};

struct Size {
    double w = 0;
    double h = 0;

    constexpr Size() = default;
    constexpr Size(Number auto width, Number auto height) : w(width), h(height) {}
};

constexpr double radians(double angle) { return angle * std::numbers::pi / 180; }
constexpr double degrees(double angle) { return angle * 180 / std::numbers::pi; }

double length(Point vector);
// The angle of a vector in degrees, 0 pointing right.
double angleOf(Point vector);
Point polar(double distance, double angle);

// An upright rectangle by its top-left corner.
struct Bounds {
    double x = 0;
    double y = 0;
    double w = 0;
    double h = 0;

    // A rectangle laid on the origin by its anchor: (0, 0) is its top-left corner, (1, 1) its bottom-right.
    static constexpr Bounds anchored(Size size, Point anchor = {0.5, 0.5}) {
        return {-anchor.x * size.w, -anchor.y * size.h, size.w, size.h};
    }

    constexpr double right() const { return x + w; }
    constexpr double bottom() const { return y + h; }
    constexpr Point center() const { return {x + w / 2, y + h / 2}; }
    constexpr bool empty() const { return w <= 0 || h <= 0; }
    constexpr bool contains(Point p) const { return p.x >= x && p.x < right() && p.y >= y && p.y < bottom(); }
    Bounds clippedTo(const Bounds& other) const;
};

// Takes (x, y) to (a x + c y + tx, b x + d y + ty).
struct Transform {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    // Scales, then turns, then moves.
    static Transform place(Point position, double rotation = 0, double xScale = 1, double yScale = 1);

    Point operator()(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // The upright rectangle round the transformed one.
    Bounds operator()(const Bounds& bounds) const;
    // Applies `inner` first.
    Transform operator*(const Transform& inner) const;
    Transform inverse() const;
    bool isUpright() const;
};

struct Color {
    double r = 1, g = 1, b = 1, a = 1;

    constexpr Color faded(double alpha) const { return {r, g, b, a * alpha}; }
    bool operator==(const Color&) const = default;
};

}  // namespace engine
