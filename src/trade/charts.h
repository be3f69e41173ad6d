// The charts that compare the six stores.
#pragma once

#include "core/kit/mypiechart.h"
#include "trade/chart_scales.h"

namespace qv {

// `corner` is the left end of the bottom grid line.
void addBarChart(Group& parent, Point corner, const Stores& p, const PerStore<Money>& values, const ChartFit& fit,
                 double axisHeight = 165);
void addHistoryChart(Group& parent, Point corner, const Stores& p, const CashHistory& history);

// Each owner's name over a figure, from `first` down.
void addLegend(Group& parent, Point first, const Stores& p, bool marksPlayer,
               const std::function<std::string(int store)>& figure);

struct PieLook {
    double radius;
    const char* mask;
    const char* ring;
};

inline constexpr PieLook kSmallPie{40, "PNG/piemask_small.png", "PNG/piering_small.png"};
inline constexpr PieLook kBigPie{80, "PNG/piemask_big.png", "PNG/piering_big.png"};

void addPie(Group& parent, Point at, const PieLook& look, const std::vector<mypiechart::Slice>& slices);

}  // namespace qv
