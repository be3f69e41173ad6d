#include "events/rules/chooser.h"

#include <algorithm>

#include "core/rules/ranking.h"

namespace qv::endturn {
namespace {

constexpr int kFirstEventWeek = 7;
constexpr int kFirstBargainWeek = 10;

bool hasSpace(const Game& game) { return freeSpace(game.g, game.player) > 0; }

bool holdsMoreThan(int units, const storeRecord& store) { return std::ranges::max(store.U) > units; }

int playersPlace(const Game& game) { return startturn::placeOf(kPlayer, startturn::getRanking(game)); }

// The foreign trader pays by the price tags, so he stays away from a store that has made them absurd.
bool overcharges(const Game& game) {
    return std::ranges::any_of(
        kProducts, [&](int j) { return game.player.U[j] > 1 && game.player.UP[j] > 10 * game.market.PV[j]; });
}

// Whether the card makes sense for the store as it stands. Every drawer holds cards that always do.
bool isValid(const Game& game, int n) {
    const storeRecord& store = game.player;
    switch (n) {
        case card::Award: return store.PUS >= 5;
        case card::BuriedFind:
        case card::BuildingDelay:
        case card::CostOverrun: return !store.isIdle();
        case card::AheadOfSchedule: return store.CMP >= 5;
        case card::LowerPremium: return store.INR >= 1'000;
        case card::GoodPress: return store.AD >= 5;
        case card::Bargain:
        case card::PettyThief: return game.g.GT >= kFirstBargainWeek && hasSpace(game);
        case card::PermitOffer: return !game.g.isHard() && playersPlace(game) > 2;
        case card::LowerLoanRate: return store.LR >= 3 && store.CN <= 2'000'000;
        case card::HigherSavingsRate: return store.SR <= 4;
        case card::DoubledBid: return !store.bidCountsDouble() && store.PUS >= 5;
        case card::HappyStaff: return store.EMPS >= 5;
        case card::ForeignTrader: return holdsMoreThan(1, store) && !overcharges(game);
        case card::HigherCredit: return store.CN <= 1'000'000;
        case card::StrikeThreat: return store.EMM <= 750;
        case card::LowerCredit: return store.ML >= 75'000;
        case card::HigherLoanRate: return store.LR <= 14;
        case card::LowerSavingsRate: return store.SR >= 2;
        case card::LaborTrouble: return store.EMPS <= 3 && store.EMM != 0;
        case card::StaffIncident: return store.EMM != 0;
        case card::Repairs: return store.MNT < 3;
        case card::Burglary: return holdsMoreThan(3, store);
        case card::Confiscation:
        case card::SkyPirate: return holdsMoreThan(2, store);
        case card::CustomerSuit: return playersPlace(game) > 1;
        case card::BadPress: return store.PUS <= 2 && store.REP != 0;
        default: return true;
    }
}

int drawValid(const Game& game, int first, int last) {
    while (true) {
        const int n = game.dice.random(first, last);
        if (isValid(game, n)) return n;
    }
}

int goodCard(const Game& game) { return drawValid(game, card::Award, card::HigherCredit); }

int neutralCard(const Game& game) { return drawValid(game, card::Charity, card::PrivateLoan); }

int badCard(const Game& game) {
    if (game.g.isWarningWeek()) return card::disasterAfter(game.g.WE);
    if (game.player.EMM <= 500 && game.player.EMPS <= 3) return card::StrikeThreat;
    return drawValid(game, card::StrikeThreat, card::BadPress);
}

// What unhappy staff make of a roll from 1 to 100: the lower their morale, the more rolls end in a strike threat.
int grievance(const Game& game, int roll) {
    constexpr OneBased<int, 4> kRequests{{card::StaffPerk, card::SickEmployee, card::StaffDemand, card::Counseling}};
    if (roll < 40) return kRequests[game.dice.random(1, kRequests.size())];
    const int morale = game.player.EMM;
    const int threatBelow = morale < 150 ? 80 : morale < 250 ? 70 : 60;
    return roll < threatBelow ? card::StrikeThreat : card::None;
}

// A roll above 70 brings a card, good or bad. Empty shelves draw the bargain sellers.
int luck(const Game& game, int roll) {
    if (roll <= 70) return card::None;
    const bool space = hasSpace(game);
    const int fortune = game.g.isWarningWeek() ? game.dice.random(1, 90) : game.dice.random(space ? 30 : 1, 100);
    if (fortune < 60) return badCard(game);
    return space ? card::Bargain : goodCard(game);
}

int firstCard(const Game& game) {
    const bool warned = game.g.isWarningWeek();
    if (game.player.EMM >= 350) return luck(game, game.dice.random(warned || hasSpace(game) ? 60 : 1, 100));

    const int roll = game.dice.random(1, 100);
    if (const int n = grievance(game, roll); n != card::None) return n;
    return luck(game, warned ? game.dice.random(50, 100) : roll);
}

bool endsTheWeek(const Game& game, int prev) {
    if (prev == card::StrikeVote && game.player.onStrike()) return true;
    return card::isNeutral(prev) || prev > card::DiceRoll;
}

}  // namespace

int checkevent(const Game& game, int prev) {
    if (prev == card::StartOfWeek && game.player.onStrike()) return card::StrikeSettlement;
    if (endsTheWeek(game, prev) || game.g.GT < kFirstEventWeek) return card::None;
    if (prev == card::StartOfWeek) return firstCard(game);
    return game.dice.random(1, 100) > 75 ? neutralCard(game) : card::None;
}

}  // namespace qv::endturn
