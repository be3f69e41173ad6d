// What the files of cards share. Screens use event_card.h.
#pragma once

#include <functional>

#include "core/state/money.h"
#include "events/rules/event_card.h"
#include "events/rules/numbered.h"
#include "events/rules/struck_store.h"

namespace qv {

// Builds cards for the player's store. A card's actions keep a copy of it.
struct Dealer : StruckStore {
    // What `temp` tells the next card, where it carries no amount.
    static constexpr double kCashLost = 100;
    static constexpr double kGoodsLost = -100;
    static constexpr double kAgreed = 100;
    static constexpr double kRefused = -100;

    double& temp;

    Wording pick(std::initializer_list<Wording> variants) const { return pickVariant(dice, variants); }

    // Losses that insurance covers.
    void loseCash(Money amount) const;
    void loseGoods(double share) const;

    // One of the dear products, by preference one of which `units` can be sold in a week.
    int drawDearProduct(int units) const;
};

using CardMaker = std::function<eventCard(const Dealer&)>;
using Deck = Numbered<CardMaker>;

Deck goodCards();
Deck badCards();
Deck strikeCards();
Deck lawsuitCards();
Deck disasterCards();
Deck requestCards();
Deck dealCards();
Deck newsCards();

// A card that only tells something, and always the same.
CardMaker plainCard(eventCard card);

}  // namespace qv
