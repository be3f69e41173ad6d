#pragma once

#include <array>

namespace qv {

// The sound effects. They are named down here so that an event card can carry one without knowing how it is played.
enum class Sound {
    boip,
    prip,
    bless,
    goodness,
    gliss,
    good,
    neutral,
    police,
    baah,
    bwoon,
    whew,
    vandal,
    news,
    tarah,
    ting,
    ooh,
    gavel,
    fireworks,
};

// What each is called in its file's name, in the same order.
inline constexpr std::array kSoundNames{"Boip",    "Prip",   "Bless", "Goodness", "Gliss", "Good",
                                        "Neutral", "Police", "Baah",  "Bwoon",    "Whew",  "Vandal",
                                        "News",    "Tarah",  "Ting",  "Ooh",      "Gavel", "Fireworks"};

}  // namespace qv
