/*
 * Draws bar and line charts over five grid lines, and the legends and pies that go with figures of
 * the stores. Both charts begin with addGrid, whose group has its origin at the left end of the
 * bottom line; y grows downward, so heights are subtracted. The scale and the zero line are
 * already settled in the ChartFit or CashHistory passed in, and the code here only places shapes.
 * The axis is added last and lies over the bars and strokes.
 */
#include "trade/charts.h"

#include <algorithm>
#include <cmath>

#include "core/kit/widgets.h"
#include "core/rules/identity.h"

namespace qv {
namespace {

using engine::Line;

constexpr double kThick = 5;

double heightOfLine(int gridLine) { return 40 * (gridLine - 1); }

Group& addGrid(Group& parent, Point corner, int zeroLine) {
    Group& chart = parent.add<Group>(corner);
    for (int gridLine = 1; gridLine <= 5; ++gridLine) {
        chart.add<Line>({0, -heightOfLine(gridLine)}, Point{290, 0}, gridLine == zeroLine ? kThick : 1,
                        mycolor::kGridBlue);
    }
    return chart;
}

void addAxis(Group& chart, double height) {
    chart.add<Line>({kThick / 2, kThick / 2}, Point{0, -height}, kThick, mycolor::kGridBlue);
}

}  // namespace

void addBarChart(Group& parent, Point corner, const Stores& p, const PerStore<Money>& values, const ChartFit& fit,
                 double axisHeight) {
    Group& chart = addGrid(parent, corner, fit.zeroLine);
    for (int i : kStores) {
        const double height = fit.barHeight(values[i]);
        // The size is never negative, so the anchor gives the direction: 1 stands the bar on the
        // zero line, 0 hangs it below.
        chart.add<engine::Rect>({32 + 46 * (i - 1), -heightOfLine(fit.zeroLine)}, Size{36, std::abs(height)},
                                mycolor::getColor(p, i), Point{0.5, height < 0 ? 0 : 1});
    }
    addAxis(chart, axisHeight);
}

void addHistoryChart(Group& parent, Point corner, const Stores& p, const CashHistory& history) {
    Group& chart = addGrid(parent, corner, history.zeroLine);
    for (int i : kStores) {
        const Color color = mycolor::getColor(p, i);
        const std::vector<double>& heights = history.heights[i];
        // A very narrow band lifts its points far over the screen, where no stroke need follow them.
        const auto point = [&](std::size_t k) {
            return Point{2 + k * history.step, -heightOfLine(history.zeroLine) - std::min(heights[k], 2 * kScreen.h)};
        };
        // Each stroke needs the point before it, so the loop starts at the second one and the
        // first gets no dot. A dot is added after its stroke and covers the end of it.
        for (std::size_t k = 1; k < heights.size(); ++k) {
            addStroke(chart, "PNG/graph.png", point(k - 1), point(k), 3, color);
            addImage(chart, point(k), "PNG/histdot.png", {4, 4}).tint = color;
        }
    }
    addAxis(chart, 165);
}

void addLegend(Group& parent, Point first, const Stores& p, bool marksPlayer,
               const std::function<std::string(int store)>& figure) {
    for (int i : kStores) {
        const Point at = first + Point{0, 36 * (i - 1)};
        const TextStyle style{
            .size = fontsize - 3, .color = mycolor::getColor(p, i), .align = Align::Left, .maxWidth = 110};
        addText(parent, at, marksPlayer ? startturn::markedName(p, i) : startturn::name(p, i), style);
        addText(parent, at + Point{0, 16}, figure(i), style);
    }
}

void addPie(Group& parent, Point at, const PieLook& look, const std::vector<mypiechart::Slice>& slices) {
    // The ring reaches 11 beyond the pie on each side: a radius of 80 gives a pie 160 across and a
    // ring of 182.
    const double across = 2 * look.radius;
    mypiechart::createPieChart(parent, at, slices, look.radius).setMask(look.mask, {across, across});
    addImage(parent, at, look.ring, {across + 22, across + 22});
}

}  // namespace qv
