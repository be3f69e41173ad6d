// What comes of the player's answer to a card.
#pragma once

#include "events/rules/event_card.h"

namespace qv {

enum class Answer { OK, Yes, No };

inline constexpr Money kStolenUnitPrice = 5;

// Carries out the answer to `shown`, which is card n, and gives the card that follows from it. With card::None the
// end-of-turn chain goes on and asks the chooser.
int answerCard(const Game& game, double& temp, int n, const eventCard& shown, Answer answer);

}  // namespace qv
