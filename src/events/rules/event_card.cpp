#include "events/rules/event_card.h"

#include "events/rules/dealer.h"

namespace qv::endturn {

std::optional<eventCard> showevent(const Game& game, double& temp, int n) {
    static const auto kDeck = byNumber({goodCards(), badCards(), strikeCards(), lawsuitCards(), disasterCards(),
                                        requestCards(), dealCards(), newsCards()});
    const auto found = kDeck.find(n);
    if (found == kDeck.end()) return std::nullopt;
    return found->second(Dealer{{game.g, game.player, game.dice}, temp});
}

}  // namespace qv::endturn
