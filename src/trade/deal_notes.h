// How the player's notes and estimates read on the screen.
#pragma once

#include <string>

#include "core/kit/mycolor.h"
#include "core/state/money.h"
#include "trade/pricing.h"

namespace qv {

constexpr engine::Color noteColor(DealNote note) {
    return note == DealNote::Good ? mycolor::kBlue : note == DealNote::Bad ? mycolor::kRed : mycolor::kGrey;
}

inline std::string noteName(DealNote note) {
    constexpr OneBased<const char*, 3> kNames{{"Good Deal", "Average Deal", "Bad Deal"}};
    return kNames[code(note)];
}

inline std::string estimateLine(const Game& game, int j) {
    return "Profit Estimate: " + dollars(profitEstimate(game, j));
}

}  // namespace qv
