// The catalogue of the cards that strike the player's store.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/state/game.h"
#include "core/state/sound.h"
#include "events/rules/card_numbers.h"
#include "events/rules/wording.h"

namespace qv {

// The particles that play over a card's picture.
enum class Effect { None, Scatter, Stars, Zap, Spore, Rain, Rock, Construction, Fire, Snow, Tumor, Sparkle };

enum class Outcome { None, Won, Lost };

// The actions are bound to the amounts that the text shows. They work on the game that the card was built for.
struct eventCard : Wording {
    std::string cardImage;
    std::optional<Sound> cardSound;
    Effect cardEffect = Effect::None;
    std::function<void()> onYes;  // every card that asks has one
    std::function<void()> onNo;
    Outcome outcome = Outcome::None;  // of a verdict or a roll of the dice
    int extra = 0;                    // the bargain's product, or the number of units that the thief sells

    bool isInfo() const { return !onYes; }
};

namespace endturn {

// Lists the cards by number, as the first card shown would. Throws std::logic_error where two share a number.
void listCards();

// Builds card n and applies whatever it does regardless of the answer; a number without a card gives nothing. `temp` is
// the one value that a card hands on to its follow-up, and must outlive the card.
std::optional<eventCard> showevent(const Game& game, double& temp, int n);

}  // namespace endturn
}  // namespace qv
