/*
 * Pins down how amounts of money become text with grouped thousands, and how halves become whole
 * numbers.
 */
#include "core/state/money.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

TEST(Money, GroupsTheWholePartOnly) {
    // Negative zero must lose its sign, and digits after the point stay ungrouped however many
    // there are.
    const std::pair<double, const char*> cases[] = {
        {0, "0"},
        {-0.0, "0"},
        {999, "999"},
        {-50, "-50"},
        {-1000, "-1,000"},
        {1e9, "1,000,000,000"},
        {125000.5, "125,000.5"},
        {-0.01 * -12345 * 4, "493.8"},
        {1234.56789, "1,234.56789"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(commaFormat(value), text);
    EXPECT_EQ(dollars(-1234567), "-$1,234,567");
}

TEST(Money, HalvesRoundUp) {
    EXPECT_EQ(roundHalfUp(97.5), 98);
    // Up means toward positive infinity, not away from zero: std::round would give -3 here.
    EXPECT_EQ(roundHalfUp(-2.5), -2);
}

}  // namespace
}  // namespace qv
