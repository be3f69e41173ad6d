#pragma once

#include <vector>

#include "core/kit/stagecraft.h"

namespace qv::mypiechart {

struct Slice {
    double percentage;
    Color color;
};

// Wedges clockwise from twelve o'clock. They reach out to twice the radius, and get their round edge from the mask
// that the caller sets on the group.
Group& createPieChart(Group& parent, Point at, const std::vector<Slice>& values, double radius);

}  // namespace qv::mypiechart
