// The records as JSON text, and back. Whatever cannot be converted throws std::runtime_error with the reason.
#pragma once

#include <string>
#include <string_view>

#include "core/state/loadsave.h"

namespace qv::loadsave {

// A value that could not be read back is refused here, so that it never replaces a good save.
std::string toJson(const GameState& g);
std::string toJson(const Stores& p);
std::string toJson(const SaveRoot& myData);

// The two halves of a slot: all or nothing, and only of a game that can be played on.
GameState parseGameState(std::string_view text);
Stores parseStores(std::string_view text);

// Takes the keys that are usable, and throws only when the text as a whole is not.
FoundRoot parseRoot(std::string_view text);

}  // namespace qv::loadsave
