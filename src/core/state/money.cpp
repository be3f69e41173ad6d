/*
 * Turns amounts and counts into text for the player, with `commaFormat` doing the grouping for the
 * other formatters.
 */
#include "core/state/money.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace qv {

double roundHalfUp(double value) { return std::floor(value + 0.5); }

std::string commaFormat(double value) {
    const double size = std::abs(value);
    std::string text = size == std::floor(size) ? fmt::format("{:.0f}", size) : fmt::format("{:.14g}", size);
    // Counts only the digits before a decimal point. 1234567 has 7, so commas go in at 4 and then
    // at 1; 1234.5 has 4 and becomes 1,234.5.
    std::size_t digits = std::min(text.find_first_not_of("0123456789"), text.size());
    while (digits > 3) text.insert(digits -= 3, 1, ',');
    return value < 0 ? '-' + text : text;
}

std::string dollars(Money amount) { return (amount < 0 ? "-$" : "$") + commaFormat(std::abs(amount)); }

std::string weeks(int count) { return commaFormat(count) + (count == 1 ? " week" : " weeks"); }

std::string units(int count) { return commaFormat(count) + (count == 1 ? " unit" : " units"); }

}  // namespace qv
