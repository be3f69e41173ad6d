/*
 * Carries out an answer and names the next card. Yes runs the card's action and then looks up its
 * sequel, which for some cards is drawn by dice or settles the rest of a deal. No works the same
 * way with an optional action and fewer sequels, while OK leads only to the insurer's word, and
 * only for an insured store. The two deals read `temp` as the earlier card left it, so the same
 * variable must be handed on from card to card.
 */
#include "events/rules/follow_up.h"

#include <utility>

#include "core/rules/stock.h"

namespace qv {
namespace {

// The pirate has the goods already, and `temp` holds his offer.
int finishPirateDeal(const Game& game, double& temp) {
    // Draws of 61 to 90, a third of them, bring the police, and `temp` then keeps the offer.
    // Otherwise the offer is paid out and `temp` goes back to 0.
    if (game.dice.random(1, 90) > 60) return card::PoliceSting;
    game.player.CN += std::exchange(temp, 0);
    return card::None;
}

// The thief has the money already, and `temp` holds the product.
int finishThiefDeal(const Game& game, double& temp, int units) {
    // Here 40 draws in 100 lead to Busted with `temp` untouched. Otherwise the goods come in at
    // their cost, so 12 units are booked at 60.
    if (game.dice.random(1, 100) > 60) return card::Busted;
    addStock(game.player, static_cast<int>(std::exchange(temp, 0)), units, kStolenUnitPrice * units);
    return card::None;
}

int afterYes(const Game& game, double& temp, int n, const eventCard& shown) {
    switch (n) {
        case card::CustomerSuit: return card::CustomerVerdict;
        case card::EmployeeSuit: return card::EmployeeVerdict;
        case card::Charity: return card::CharityReply;
        case card::JobsAppeal: return card::JobsReply;
        case card::SupremosBill: return card::SupremosReply;
        case card::StaffPerk: return card::PerkReply;
        case card::SickEmployee: return card::SickEmployeeReply;
        case card::StaffDemand: return card::DemandReply;
        case card::DiceBet: return card::DiceRoll;
        case card::DiceRoll: return card::DoubleOrNothing;
        case card::InjuredAnimal: return card::PetSociety;
        case card::Beggar: return game.dice.random(1, 50) > 15 ? card::Repayment : card::None;
        case card::Robots: return card::RobotsReply;
        case card::SkyPirate: return finishPirateDeal(game, temp);
        case card::PettyThief: return finishThiefDeal(game, temp, shown.extra);
        case card::Bribe: return game.dice.random(1, 50) > 20 ? card::Exposed : card::None;
        case card::Counseling: return card::Harmony;
        default: return card::None;
    }
}

int afterNo(const storeRecord& store, int n) {
    switch (n) {
        case card::StrikeThreat: return card::StrikeVote;
        case card::StrikeSettlement: return card::StrikeStandoff;
        case card::CustomerSuit:
        case card::EmployeeSuit: return store.IN ? card::Insured : card::None;
        case card::SupremosBill: return card::SupremosReply;
        case card::SickEmployee: return card::SickEmployeeReply;
        default: return card::None;
    }
}

// What the insurance has to say to a store that holds a policy.
int insurersReply(int n, const eventCard& shown) {
    if (card::isDisaster(n) || shown.outcome == Outcome::Lost) return card::Insured;
    switch (n) {
        case card::CostOverrun:
        case card::Repairs:
        case card::Burglary:
        case card::Confiscation:
        case card::Vandalism: return card::Insured;
        case card::DoubleOrNothing:
        case card::PoliceSting:
        case card::Busted:
        case card::Exposed: return card::NotCovered;
        default: return card::None;
    }
}

}  // namespace

int answerCard(const Game& game, double& temp, int n, const eventCard& shown, Answer answer) {
    if (answer == Answer::Yes) {
        // Yes is valid only for a card that has an `onYes`, since calling an empty std::function
        // throws. `onNo` may be empty and is tested first.
        shown.onYes();
        return afterYes(game, temp, n, shown);
    }
    if (answer == Answer::No) {
        if (shown.onNo) shown.onNo();
        return afterNo(game.player, n);
    }
    return game.player.IN ? insurersReply(n, shown) : card::None;
}

}  // namespace qv
