/*
 * Picks the number of the next event card for the player's store, or None when no more are to
 * come. The first card of a week depends on strike, morale, shelf space and warnings; later ones
 * are chance draws from the neutral drawer. Drawers are sampled until a card passes the validity
 * test, so an unsuitable card is replaced, not lost. Nothing here changes the game except by
 * rolling its dice; the card's effects are applied elsewhere.
 */
#include "events/rules/chooser.h"

#include <algorithm>
#include <array>
#include <span>

#include "core/rules/ranking.h"

namespace qv::endturn {
namespace {

using enum card::Number;

// Before this week checkevent deals nothing but the settlement of a running strike.
constexpr int kFirstEventWeek = 7;
constexpr int kFirstBargainWeek = 10;

// The three drawers. Each holds some cards that are always valid.
constexpr std::array kGoodCards{
    Award,       Windfall,      BuriedFind,        AheadOfSchedule, LowerPremium, GoodPress,     Bargain,      AdDeal,
    PermitOffer, LowerLoanRate, HigherSavingsRate, DoubledBid,      HappyStaff,   ForeignTrader, HigherCredit,
};
// Disasters are not listed, since badCard takes them from card::disasterAfter in a warning week.
constexpr std::array kBadCards{
    StrikeThreat, LowerCredit,  HigherLoanRate, LowerSavingsRate, HigherPremium, BuildingDelay,
    CostOverrun,  LaborTrouble, StaffIncident,  Repairs,          Burglary,      Confiscation,
    Vandalism,    CustomerSuit, EmployeeSuit,   BadPress,
};
// Membership has a second meaning: endsTheWeek stops after any of these, so moving a card in or
// out also changes how long a week's chain can run.
constexpr std::array kNeutralCards{
    Charity, JobsAppeal, SupremosBill, StaffPerk,  SickEmployee, StaffDemand, DiceBet,     InjuredAnimal,
    Beggar,  Robots,     SkyPirate,    PettyThief, Bribe,        Counseling,  PrivateLoan,
};

// No further card comes after one of these, nor after a neutral card.
constexpr std::array kLastWords{
    DoubleOrNothing, PetSociety, Repayment, RobotsReply,      PoliceSting,
    Busted,          Exposed,    Harmony,   StrikeSettlement, StrikeStandoff,
};

using Cards = std::span<const card::Number>;

bool isAmong(int n, Cards cards) { return std::ranges::find(cards, n) != cards.end(); }

bool hasSpace(const Game& game) { return freeSpace(game.g, game.player) > 0; }

// The count is for a single product, not the total: three units each of several products do not
// pass a test for more than 3.
bool holdsMoreThan(int units, const storeRecord& store) { return std::ranges::max(store.U) > units; }

int playersPlace(const Game& game) { return startturn::placeOf(kPlayer, startturn::getRanking(game)); }

// The foreign trader pays by the price tags, so he stays away from a store that has made them absurd.
bool overcharges(const Game& game) {
    // One product is enough. With a PV of 200, a tag of 2000 passes and 2001 keeps him away, but a
    // product with a single unit or none is ignored.
    return std::ranges::any_of(
        kProducts, [&](int j) { return game.player.U[j] > 1 && game.player.UP[j] > 10 * game.market.PV[j]; });
}

// Whether the card makes sense for the store as it stands.
bool isValid(const Game& game, int n) {
    const storeRecord& store = game.player;
    // A card without a case is always valid. Each drawer needs at least one such card, or
    // drawValid could loop forever.
    switch (n) {
        case Award: return store.PUS >= 5;
        case BuriedFind:
        case BuildingDelay:
        case CostOverrun: return !store.isIdle();
        case AheadOfSchedule: return store.CMP >= 5;
        case LowerPremium: return store.INR >= 1'000;
        case GoodPress: return store.AD >= 5;
        case Bargain:
        case PettyThief: return game.g.GT >= kFirstBargainWeek && hasSpace(game);
        case PermitOffer: return !game.g.isHard() && playersPlace(game) > 2;
        case LowerLoanRate: return store.LR >= 3 && store.CN <= 2'000'000;
        case HigherSavingsRate: return store.SR <= 4;
        case DoubledBid: return !store.bidCountsDouble() && store.PUS >= 5;
        case HappyStaff: return store.EMPS >= 5;
        case ForeignTrader: return holdsMoreThan(1, store) && !overcharges(game);
        case HigherCredit: return store.CN <= 1'000'000;
        case StrikeThreat: return store.EMM <= 750;
        case LowerCredit: return store.ML >= 75'000;
        case HigherLoanRate: return store.LR <= 14;
        case LowerSavingsRate: return store.SR >= 2;
        case LaborTrouble: return store.EMPS <= 3 && store.EMM != 0;
        case StaffIncident: return store.EMM != 0;
        case Repairs: return store.MNT < 3;
        case Burglary: return holdsMoreThan(3, store);
        case Confiscation:
        case SkyPirate: return holdsMoreThan(2, store);
        case CustomerSuit: return playersPlace(game) > 1;
        case BadPress: return store.PUS <= 2 && store.REP != 0;
        default: return true;
    }
}

// The die has a face for each card, counted from the number of the first.
int drawValid(const Game& game, Cards drawer) {
    const int first = drawer.front();
    const int last = first + static_cast<int>(drawer.size()) - 1;
    while (true) {
        // Subtracting first turns the roll into an index from 0 to size - 1, so the numbers within
        // a drawer need not be consecutive.
        const int n = drawer[game.dice.random(first, last) - first];
        if (isValid(game, n)) return n;
    }
}

int badCard(const Game& game) {
    // The announced disaster goes before everything else and skips isValid.
    if (game.g.isWarningWeek()) return card::disasterAfter(game.g.WE);
    if (game.player.EMM <= 500 && game.player.EMPS <= 3) return StrikeThreat;
    return drawValid(game, kBadCards);
}

// What unhappy staff make of a roll from 1 to 100: the lower their morale, the more rolls end in a strike threat.
int grievance(const Game& game, int roll) {
    constexpr OneBased<int, 4> kRequests{{StaffPerk, SickEmployee, StaffDemand, Counseling}};
    // Rolls of 1 to 39 bring a request. With morale of 200, rolls of 40 to 69 then threaten a
    // strike and 70 or more falls through to luck.
    if (roll < 40) return kRequests[game.dice.random(1, kRequests.size())];
    const int morale = game.player.EMM;
    const int threatBelow = morale < 150 ? 80 : morale < 250 ? 70 : 60;
    return roll < threatBelow ? StrikeThreat : None;
}

// A roll above 70 brings a card, good or bad. Empty shelves draw the bargain sellers.
int luck(const Game& game, int roll) {
    if (roll <= 70) return None;
    const bool space = hasSpace(game);
    // Below 60 is bad: 59 chances in 90 in a warning week, otherwise 30 in 71 with free space and
    // 59 in 100 without.
    const int fortune = game.g.isWarningWeek() ? game.dice.random(1, 90) : game.dice.random(space ? 30 : 1, 100);
    if (fortune < 60) return badCard(game);
    return space ? Bargain : drawValid(game, kGoodCards);
}

int firstCard(const Game& game) {
    const bool warned = game.g.isWarningWeek();
    // The roll must exceed 70 in luck, so starting at 60 instead of 1 raises the chance of a card
    // from 30 in 100 to 30 in 41.
    if (game.player.EMM >= 350) return luck(game, game.dice.random(warned || hasSpace(game) ? 60 : 1, 100));

    const int roll = game.dice.random(1, 100);
    if (const int n = grievance(game, roll); n != None) return n;
    // The roll is reused, not drawn again. Having got past grievance it is at least 60, so unhappy
    // staff also make a luck card likelier.
    return luck(game, warned ? game.dice.random(50, 100) : roll);
}

bool endsTheWeek(const Game& game, int prev) {
    // If labor backed down, the store is open and another card may still follow.
    if (prev == StrikeVote) return game.player.onStrike();
    return isAmong(prev, kNeutralCards) || isAmong(prev, kLastWords) || card::isNews(prev);
}

}  // namespace

int checkevent(const Game& game, int prev) {
    // This comes before the week check and the ordinary draw, so a closed store gets its
    // settlement offer first.
    if (prev == StartOfWeek && game.player.onStrike()) return StrikeSettlement;
    if (endsTheWeek(game, prev) || game.g.GT < kFirstEventWeek) return None;
    if (prev == StartOfWeek) return firstCard(game);
    // After an earlier card there is one chance in four of a neutral one, and that one ends the
    // chain.
    return game.dice.random(1, 100) > 75 ? drawValid(game, kNeutralCards) : None;
}

}  // namespace qv::endturn
