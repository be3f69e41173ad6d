// Who owns a store, and what the game calls things.
#pragma once

#include <string>

#include "core/state/records.h"

namespace qv {

std::string ownerName(Owner owner);
std::string levelName(Level level);
// The words after "Based On".
std::string turnRuleLabel(TurnRule rule);

// One of an owner's pictures: `kind` is "player", "s_player", "store", "s_store", "i_store" or "slot".
std::string ownerPicture(const std::string& kind, Owner owner);

namespace startturn {

std::string name(const Stores& p, int i);
// The name, followed by " (me)" for the player's store.
std::string markedName(const Stores& p, int i);
std::string playerImage(const Stores& p, int i);

}  // namespace startturn
}  // namespace qv
