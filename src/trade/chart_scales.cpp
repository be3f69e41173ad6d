#include "trade/chart_scales.h"

#include <algorithm>
#include <cmath>

#include "core/rules/bands.h"
#include "core/state/money.h"

namespace qv {
namespace {

constexpr double kFullHeight = 156;
constexpr double kHistoryWidth = 288;

MoneyRange historyRange(const Stores& p) {
    MoneyRange range{p[kPlayer].GRH[1], 1'000'000'000};
    for (const storeRecord& store : p) {
        for (Money cash : store.GRH) range = {std::max(range.hi, cash), std::min(range.lo, cash)};
    }
    return range;
}

// How far under the lowest entry a history's band begins.
Money bandMargin(Money lowest) {
    if (lowest > 1'000 && lowest < 10'000) return 100;
    if (lowest >= 100'000'000) return std::floor(0.001 * lowest);
    constexpr Bands<Money> kMargin{{{100'000, 1'000}, {1'000'000, 10'000}, {10'000'000, 100'000}}, 1'000'000};
    return kMargin(lowest);
}

}  // namespace

std::string formatK(double amount) {
    return commaFormat(std::floor(amount * 0.001)) + (std::abs(amount) >= 1'000 ? "K" : "");
}

std::string formatM(double amount) {
    return commaFormat(std::floor(amount * 0.000001)) + (std::abs(amount) >= 1'000'000 ? "M" : "");
}

Formatter formatterFor(Money top) { return top < 1'000'000 ? commaFormat : top < 100'000'000 ? formatK : formatM; }

std::string legendFigure(Money amount, Formatter format) {
    const std::string figure = format(std::abs(amount));
    return (amount < 0 && figure != "0" ? "-$" : "$") + figure;
}

MoneyRange findMaxMin(const PerStore<Money>& values) {
    const auto [lo, hi] = std::ranges::minmax(values);
    return {hi, lo};
}

double ChartFit::barHeight(Money value) const { return S == 0 ? 0 : std::floor(H * (value / S)); }

ChartFit standingFit(Money hi) { return {1, kFullHeight, hi, hi}; }

// The zero line goes on the grid line nearest to where 0 falls among the range's quarters. Bar heights are rounded
// down, so exact thirds in place of the six decimals would move some by a unit.
ChartFit placeZeroLine(MoneyRange range) {
    const auto [hi, lo] = range;
    if (lo >= 0) return standingFit(hi);
    if (hi <= 0) return {5, kFullHeight, -lo, 0};

    // Each from the value of one grid step.
    const auto onFifth = [](Money u) { return ChartFit{5, kFullHeight, 4 * u, 0}; };
    const auto onFourth = [](Money u) { return ChartFit{4, 0.666666 * kFullHeight, 3 * u, u}; };
    const auto onThird = [](Money u) { return ChartFit{3, 0.5 * kFullHeight, 2 * u, 2 * u}; };
    const auto onSecond = [](Money u) { return ChartFit{2, 0.666666 * kFullHeight, 3 * u, 3 * u}; };

    const Money quarter = 0.25 * (hi - lo);
    const Money b1 = lo + quarter;
    const Money b2 = b1 + quarter;
    const Money b3 = b2 + quarter;
    if (b3 <= 0) return hi < -b3 ? onFifth(-0.25 * (lo - hi)) : onFourth(-0.333333 * (lo + b3));
    if (b2 <= 0) return b3 < -b2 ? onFourth(-0.333333 * (lo - b3)) : onThird(-0.5 * (lo + b2));
    if (b1 <= 0) return b2 < -b1 ? onThird(0.5 * (b2 - lo)) : onSecond(0.333333 * (hi - b1));
    return onSecond(0.333333 * hi);
}

CashHistory plotHistory(const Stores& p, int week) {
    const MoneyRange range = historyRange(p);
    const bool full = week >= kHistoryWeeks;
    ChartFit fit = placeZeroLine(range);

    // Once every entry is a real and positive one, the chart zooms in on the band in which they lie.
    Money base = 0;
    if (full && range.lo > 0 && range.hi > range.lo) {
        fit.S = range.hi - range.lo;
        base = range.lo - bandMargin(range.lo);
    }

    const int points = std::min(week, kHistoryWeeks);
    CashHistory history{fit.zeroLine, range.hi, std::floor(kHistoryWidth / (points - 1))};
    for (int i : kStores) {
        for (int k = 1; k <= points; ++k) {
            history.heights[i].push_back(fit.S == 0 ? 0 : std::floor(fit.H * (p[i].GRH[k] - base) / fit.S));
        }
        if (full) history.heights[i].front() += 5;
    }
    return history;
}

}  // namespace qv
