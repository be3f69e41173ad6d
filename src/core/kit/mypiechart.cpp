#include "core/kit/mypiechart.h"

namespace qv::mypiechart {
namespace {

// No two in a row are more than 120 degrees apart, which keeps every edge outside the mask.
std::vector<double> cornerAngles(double start, double sweep) {
    const double end = start + sweep;
    if (sweep <= 180) return {start, start + sweep / 2, end};
    const double m1 = start + (sweep - 180) / 2;
    const double m2 = m1 + (end - 90 - m1) / 2;
    const double m3 = m2 + (end - 90 - m2) / 2;
    return {start, m1, m2, m3, m3 + (end - m3) / 2, end};
}

}  // namespace

Group& createPieChart(Group& parent, Point at, const std::vector<Slice>& values, double radius) {
    Group& pie = parent.add<Group>(at);
    double start = -90;
    for (const Slice& slice : values) {
        if (slice.percentage <= 0) continue;
        // A full circle would end on the point where it starts.
        const double sweep = 3.6 * (slice.percentage == 100 ? 99.9 : slice.percentage);
        std::vector<Point> corners{{0, 0}};
        for (double angle : cornerAngles(start, sweep)) corners.push_back(engine::polar(2 * radius, angle));
        pie.add<engine::Polygon>({}, corners, slice.color);

        // The stroke closes the hairline between two wedges. Only the two straight sides show under the mask.
        for (double angle : {start, start + sweep}) {
            addStroke(pie, "PNG/brush.png", {}, engine::polar(radius + 2, angle), 2, slice.color);
        }
        start += sweep;
    }
    return pie;
}

}  // namespace qv::mypiechart
