#pragma once

#include <gtest/gtest.h>

#include <array>
#include <deque>
#include <vector>

#include "core/state/dice.h"

namespace qv::test {

// Dice that fall as a test wants them to, and from a seed once its list has run out.
class LoadedDice : public SeededDice {
public:
    using Range = std::array<int, 2>;

    explicit LoadedDice(std::uint64_t seed = 1) : SeededDice(seed) {}

    void load(const std::vector<int>& values) { coming_.assign(values.begin(), values.end()); }

    std::vector<Range> asked;  // the range of every draw so far

private:
    int roll(int low, int high) override {
        asked.push_back({low, high});
        if (coming_.empty()) return SeededDice::roll(low, high);
        const int value = coming_.front();
        coming_.pop_front();
        EXPECT_TRUE(low <= value && value <= high) << value << " cannot be drawn from " << low << " to " << high;
        return value;
    }

    std::deque<int> coming_;
};

}  // namespace qv::test
