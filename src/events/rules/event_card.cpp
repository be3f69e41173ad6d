/*
 * Merges the eight lists of cards into one table by number on first use, and builds a card from it
 * on request, bound to the game and the `temp` it is given.
 */
#include "events/rules/event_card.h"

#include <map>

#include "events/rules/dealer.h"

namespace qv::endturn {
namespace {

const std::map<int, CardMaker>& wholeDeck() {
    static const auto kDeck = byNumber({goodCards(), badCards(), strikeCards(), lawsuitCards(), disasterCards(),
                                        requestCards(), dealCards(), newsCards()});
    return kDeck;
}

}  // namespace

void listCards() { wholeDeck(); }

std::optional<eventCard> showevent(const Game& game, double& temp, int n) {
    const auto found = wholeDeck().find(n);
    if (found == wholeDeck().end()) return std::nullopt;
    return found->second(Dealer{{game.g, game.player, game.dice}, temp});
}

}  // namespace qv::endturn
