#include "core/state/dice.h"

#include <algorithm>

namespace qv {

int Dice::random(double low, double high) {
    constexpr double kLimit = 2'000'000'000;
    const int first = static_cast<int>(std::clamp(low, -kLimit, kLimit));
    const int last = static_cast<int>(std::clamp(high, -kLimit, kLimit));
    return roll(first, std::max(first, last));
}

int Dice::wobble(int faces) {
    const int up = random(1, faces);
    return up - random(1, faces);
}

int SeededDice::roll(int low, int high) {
    // SplitMix64. Against 64 bits, the bias of the remainder is far too small to meet in any game.
    std::uint64_t bits = state_ += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    bits ^= bits >> 31;
    const auto faces = static_cast<std::uint64_t>(std::int64_t{high} - low + 1);
    return static_cast<int>(low + static_cast<std::int64_t>(bits % faces));
}

}  // namespace qv
