#pragma once

#include <cstdint>

namespace qv {

// The one source of chance in a game. The order of the draws is part of the rules, so never put two of them in one
// expression: C++ leaves their order open.
class Dice {
public:
    virtual ~Dice() = default;

    // A whole number from `low` to `high`, both included. A bound with a fraction is cut to its whole part.
    int random(double low, double high);

    // One draw from 1 to `faces` less a second: a small push either way, most often near 0.
    int wobble(int faces);

private:
    // Always asked with low <= high.
    virtual int roll(int low, int high) = 0;
};

// A range that more than one rule draws from.
struct DrawRange {
    int low;
    int high;

    int draw(Dice& dice) const { return dice.random(low, high); }
};

// Gives the same draws for the same seed on every machine.
class SeededDice : public Dice {
public:
    explicit SeededDice(std::uint64_t seed) : state_(seed) {}

protected:
    int roll(int low, int high) override;

private:
    std::uint64_t state_;
};

}  // namespace qv
