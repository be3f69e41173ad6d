// The player's sealed bid for a building permit.
#pragma once

#include <array>
#include <string>

#include "core/state/records.h"
#include "events/rules/wording.h"

namespace qv {

struct BidPreset {
    const char* label;
    double share;  // of the highest winning bid so far

    Money amount(const GameState& g) const { return share * g.ACH; }
};

inline constexpr std::array<BidPreset, 3> kBidPresets{{{"LESS", 0.25}, {"MID", 0.5}, {"MORE", 1}}};

Money bidStepUp(Money bid);
Money bidStepDown(Money bid);

struct BidCheck {
    enum Kind {
        Question,  // the bid stands if the player says yes
        NoCredit,  // the player cannot bid at all
        Accepted,
    };
    Kind kind;
    Money bid;  // what is placed, which may be less than was asked for
    std::string text;
};

BidCheck checkBid(const GameState& g, const storeRecord& store, Money bid);

// What the Grand Supremo says as he keeps his promise.
Wording doubledBidNotice(Money bid);

}  // namespace qv
