// The five levels of everything that the player can set, lowest first.
#pragma once

#include <array>

namespace qv {

struct Choice {
    int value;
    const char* label;
};

using Levels = std::array<Choice, 5>;

inline constexpr Levels kAdvertising{{{0, "None"}, {1, "Fliers"}, {2, "Radio"}, {3, "TV"}, {6, "Everything"}}};
inline constexpr Levels kStoreImage{{{1, "Tacky"}, {2, "Cheap"}, {4, "Plain"}, {8, "Pleasant"}, {10, "Upscale"}}};
inline constexpr Levels kPublicService{
    {{0, "Nothing"}, {1, "Drop in the Bucket"}, {2, "Just Enough"}, {5, "Generous Donor"}, {10, "Philanthropist"}}};
inline constexpr Levels kPayScale{
    {{1, "Slave Labor"}, {2, "Frugal"}, {3, "Average"}, {4, "Respectable"}, {5, "Generous"}}};
inline constexpr Levels kMaintenance{{{1, "Minimal"}, {2, "Less"}, {3, "Standard"}, {4, "Extra"}, {5, "Excellent"}}};
// The premium's levels, and the highest of them at which cover is bought automatically.
inline constexpr Levels kPremium{{{0, "Off"}, {1, "Low"}, {2, "Average"}, {3, "High"}, {4, "Very High"}}};

// The label of the highest level that the value reaches.
constexpr const char* labelOf(const Levels& levels, int value) {
    const char* label = levels.front().label;
    for (const Choice& level : levels) {
        if (value >= level.value) label = level.label;
    }
    return label;
}

}  // namespace qv
