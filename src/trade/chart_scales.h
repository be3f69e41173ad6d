// How money is fitted into a chart of five grid lines, and written in its legend.
#pragma once

#include <string>
#include <vector>

#include "core/state/records.h"

namespace qv {

using Formatter = std::string (*)(double);

std::string formatK(double amount);
std::string formatM(double amount);
// In full, in thousands or in millions, by the chart's top value.
Formatter formatterFor(Money top);
std::string legendFigure(Money amount, Formatter format);

struct MoneyRange {
    Money hi;
    Money lo;
};

MoneyRange findMaxMin(const PerStore<Money>& values);

struct ChartFit {
    int zeroLine;  // 1 is the bottom grid line, 5 the top
    double H;      // the height that stands for S
    Money S;
    Money T;  // the top value

    // Below 0 it hangs from the zero line.
    double barHeight(Money value) const;
};

// A fit with everything above the bottom line.
ChartFit standingFit(Money hi);
ChartFit placeZeroLine(MoneyRange range);

// The stores' week-start cash as lines.
struct CashHistory {
    int zeroLine;
    Money top;
    double step;                            // from one week to the next
    PerStore<std::vector<double>> heights;  // above the zero line, oldest first
};

// From week 2 on.
CashHistory plotHistory(const Stores& p, int week);

}  // namespace qv
