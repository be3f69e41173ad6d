#pragma once

#include <array>
#include <cstdint>

#include "drive/harness.h"

namespace qv::drive {

// Answers each command of the driver's language with one line of JSON.
class Driver {
public:
    Driver(const Options& options, std::uint64_t seed) : dice_(seed), harness_(options, dice_) {}

    std::string answer(const std::string& line);
    Harness& harness() { return harness_; }

private:
    class RecordingDice : public SeededDice {
    public:
        using SeededDice::SeededDice;
        std::vector<std::array<int, 3>> draws;  // low, high, value

    private:
        int roll(int low, int high) override {
            draws.push_back({low, high, SeededDice::roll(low, high)});
            return draws.back()[2];
        }
    };

    RecordingDice dice_;
    Harness harness_;
};

}  // namespace qv::drive
