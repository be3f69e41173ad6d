/*
 * Steps a bid up and down and checks it against the store's means before it is placed. The check
 * changes nothing: it returns the verdict, the bid that would stand and the words for the player.
 */
#include "events/rules/bidding.h"

#include "core/state/money.h"

namespace qv {

Money bidStepUp(Money bid) { return bid + (bid < 10'000 ? 1'000 : 10'000); }

Money bidStepDown(Money bid) {
    if (bid < 1'000) return 0;
    // 19,000 goes down to 18,000, but 20,000 goes to 10,000, and 200,000 to 175,000.
    if (bid < 20'000) return bid - 1'000;
    return bid - (bid < 200'000 ? 10'000 : 25'000);
}

BidCheck checkBid(const GameState& g, const storeRecord& store, Money bid) {
    const Money affordable = store.spendable();
    const auto ask = [bid](std::string text) { return BidCheck{BidCheck::Question, bid, std::move(text)}; };

    if (affordable <= 0) {
        return {BidCheck::NoCredit, 0, "You've exceeded your loan limit, and you can't place any bid this time."};
    }
    if (bid == 0) return ask("Are you sure you want to bid $0 for a building permit?");
    if (bid > affordable) {
        // Carries the affordable sum instead of the bid, so a yes places the lower one. The checks
        // below can count on a bid within reach.
        return {BidCheck::Question, affordable,
                "You don't have enough credit to bid that high.  You can only afford " + dollars(affordable) +
                    ".  Do you want to bid this?"};
    }
    if (store.CN > 0 && store.CN < bid) {
        // With 3,000 in CN and a bid of 5,000, the player is told of borrowing 2,000.
        return ask("You don't have enough cash.  You will need to borrow " + dollars(bid - store.CN) + " to pay " +
                   dollars(bid) + ".");
    }
    if (store.CN < 0) return ask("Do you want to borrow " + dollars(bid) + " to place your bid?");
    // With ACH at 20,000, a bid of 30,000 passes and anything above it is questioned.
    if (bid > 1.5 * g.ACH) return ask("Are you sure you want to bid " + dollars(bid) + " for the building permit?");
    return {BidCheck::Accepted, bid, "Your bid of " + dollars(bid) + " has been submitted."};
}

Wording doubledBidNotice(Money bid) {
    return {"Doubled!", "Grand Supremo honored his promise and doubled your bid to " + dollars(2 * bid) +
                            ". If you win the bid, he will pay the difference."};
}

}  // namespace qv
