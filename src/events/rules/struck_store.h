#pragma once

#include "core/state/dice.h"
#include "core/state/records.h"

namespace qv {

// The store that an event strikes, be it the player's or a rival's, and what events do to either. Cheap to copy.
struct StruckStore {
    const GameState& g;
    storeRecord& store;
    Dice& dice;

    // Amounts grow with the store: so many dollars, drawn from the range, for each unit of shelf space.
    Money perShelf(int low, int high) const;

    // A gain stops at the full gauge and a loss at 0.
    void changeReputation(int points) const;
    void changeMorale(int points) const;
    // Keeps that share, rounded down.
    void scaleReputation(double share) const;
    void scaleMorale(double share) const;

    void raisePremium() const;
    void lowerPremium() const;

    Money adDealPrice() const { return 1'000.0 * store.SS; }
    Money adDealWorth() const { return 20'000.0 * store.SS; }
    void takeAdDeal() const;

    // The foreign trader buys half of every product of which there is more than one unit.
    Money tradersOffer() const;
    void sellHalfToTrader() const;

    Money diceStake() const { return 50'000.0 * store.SS; }

    // Money given to a good cause, or spent on the staff.
    void buyGoodwill(Money gift) const;
    void treatStaff(Money cost, int morale) const;

    void buyPermit(Money price) const;
    void buyRobots(Money price) const;
};

inline constexpr Money kCreditStep = 50'000;

}  // namespace qv
