// Two ways of shaking the game. Each throws at the first fault that it finds, and gives a line on what it did.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

#include "drive/harness.h"

namespace qv::shake {

// Random taps, drags and keys, with waits that also land them in the middle of slides.
std::string randomInputs(int count, std::uint64_t seed);

// Starts, resumes and plays a week from save files that were cut short, thinned out or changed.
std::string damagedSaves(int count, std::uint64_t seed);

// The shaker's own luck, apart from the game's dice.
class Luck : public SeededDice {
public:
    using SeededDice::SeededDice;

    bool percent(int chance) { return random(1, 100) <= chance; }

    template <typename List>
    auto& oneOf(List&& list) {
        return *std::next(std::begin(list), random(0, std::size(list) - 1));
    }
};

inline void requireNoErrors(const drive::Harness& harness) {
    if (!harness.errors.empty()) throw std::runtime_error("on " + harness.scene() + ": " + harness.errors.front());
}

}  // namespace qv::shake
