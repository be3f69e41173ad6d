// The game's palette.
#pragma once

#include "core/state/records.h"
#include "engine/geometry.h"

namespace qv::mycolor {

using engine::Color;

// The parts are red, green and blue, from 0 to 1.
inline constexpr Color kBlue{0.35, 0.6, 1};
inline constexpr Color kGaugeBlue{0.55, 0.82, 1};
inline constexpr Color kGridBlue{0.74, 0.82, 0.95};
inline constexpr Color kDeepBlue{0.12, 0.27, 0.6};  // for words on pale blue
inline constexpr Color kPink{1, 0.4, 0.8};
inline constexpr Color kPurple{0.45, 0.3, 1};
inline constexpr Color kOrange{1, 0.5, 0};
inline constexpr Color kGreen{0.4, 0.6, 0};
inline constexpr Color kRed{1, 0.27, 0.27};

inline constexpr Color kWhite{1, 1, 1};
inline constexpr Color kLightGrey{0.6, 0.6, 0.6};
inline constexpr Color kGrey{0.5, 0.5, 0.5};
inline constexpr Color kDarkGrey{0.4, 0.4, 0.4};  // of any text that names no other

constexpr Color get(Owner owner) {
    // The colours stand in the order of the owners' codes, so swapping two of them swaps the
    // colours of two owners wherever get() is used.
    constexpr PerStore<Color> kOwnerColors{{kBlue, kPink, kPurple, kOrange, kGreen, kRed}};
    return kOwnerColors[code(owner)];
}

// The colour follows the store's CH and not its number, so two stores with the same CH would look
// alike.
constexpr Color getColor(const Stores& p, int store) { return get(p[store].CH); }

}  // namespace qv::mycolor
