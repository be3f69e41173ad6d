#pragma once

#include <optional>
#include <string>

#include "core/rules/round_end.h"

namespace qv {

// Tells who won the round. `highScore` is given when the player has just set one.
std::string roundMessage(const Stores& p, const RoundResult& result, std::optional<Money> highScore);

}  // namespace qv
