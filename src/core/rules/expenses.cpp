/*
 * Books what a store earns and owes in a week, and its taxes when they fall due. For a computer
 * store, payexpenses first draws budgets and pay from the tables; the player's are taken as they
 * stand. The costs are then written to the store's fields, interest and insurance are settled, and
 * the budgets are paid last, with a possible waiver for a computer store that trails the player.
 */
#include "core/rules/expenses.h"

#include <algorithm>
#include <cmath>

#include "core/rules/bands.h"
#include "core/rules/weekly_costs.h"

namespace qv::startturn {
namespace {

// The level that a draw from 1 to 20 picks.
using Odds = Bands<int>;

// A computer store spends the more, the worse its reputation is, and pays the better, the worse its morale is.
// clang-format off
constexpr Bands<Odds> kAdvertisingByReputation{{
    {350, {{},                                    6}},
    {700, {{{6, 3}},                              6}},
    {850, {{{10, 3}},                             6}},
    {950, {{{8, 2}, {15, 3}},                     6}}},
          {{{10, 2}, {18, 3}},                    6}};

constexpr Bands<Odds> kImageByReputation{{
    {350, {{{8, 8}},                              10}},
    {700, {{{4, 4}, {10, 8}},                     10}},
    {850, {{{8, 4}, {15, 8}},                     10}},
    {950, {{{3, 2}, {12, 4}, {18, 8}},            10}}},
          {{{5, 2}, {15, 4}, {20, 8}},            10}};

constexpr Bands<Odds> kPublicServiceByReputation{{
    {350, {{{5, 5}},                              10}},
    {700, {{{10, 5}},                             10}},
    {850, {{{15, 5}},                             10}},
    {950, {{{3, 1}, {10, 2}, {18, 5}},            10}}},
          {{{5, 1}, {15, 2}, {20, 5}},            10}};

constexpr Bands<Odds> kPayScaleByMorale{{
    {350, {{},                                    5}},
    {700, {{{2, 3}, {10, 4}},                     5}},
    {850, {{{4, 3}, {15, 4}},                     5}},
    {950, {{{4, 2}, {8, 3}, {15, 4}},             5}}},
          {{{5, 2}, {10, 3}, {18, 4}},            5}};
// clang-format on

// Late in a hard game, a computer store that lags behind the player is let off a part of its budgets.
struct Waiver {
    double below;  // its cash, as a share of the player's
    double waived;
    double paid;
};
// Sorted by rising limit, because findWaiver takes the first that fits. If the player has
// 1,000,000, a store with 800,000 misses the 0.75 limit but falls under 0.9, so half is waived.
constexpr Waiver kMasterWaivers[] = {{0.75, 1, 0}, {0.9, 0.5, 0.5}, {1, 0.1, 0.9}};
constexpr Waiver kExpertWaivers[] = {{0.75, 0.25, 0.75}, {0.85, 0.35, 0.65}, {0.95, 0.1, 0.9}};

const Waiver* findWaiver(const Game& game, int i) {
    if (i == kPlayer || !game.g.isHard() || game.g.GT <= 20) return nullptr;
    // Both tables must have the same length: the conditional yields an array to loop over only if
    // the two types match.
    for (const Waiver& waiver : game.g.LV == Level::Master ? kMasterWaivers : kExpertWaivers) {
        if (game.p[i].CN < waiver.below * game.player.CN) return &waiver;
    }
    return nullptr;
}

void chooseBudgets(storeRecord& store, Dice& dice) {
    // One draw serves all three budgets, so they tend to be high or low together. With a
    // reputation of 800, a draw of 9 gives 3 for AD, 8 for IMG and 5 for PUS.
    const int draw = dice.random(1, 20);
    store.AD = kAdvertisingByReputation(store.REP)(draw);
    store.IMG = kImageByReputation(store.REP)(draw);
    store.PUS = kPublicServiceByReputation(store.REP)(draw);
    store.INA = 0;
}

void choosePay(const Game& game, storeRecord& store) {
    const storeRecord& player = game.player;
    const bool chasesPlayer = game.g.isHard() && store.CN < player.CN;

    // Drawn even when the store follows the player's pay and leaves it unused, so the number of
    // draws stays the same.
    const int draw = game.dice.random(1, 20);
    store.EMPS = chasesPlayer ? std::min(player.EMPS + 1, 5) : kPayScaleByMorale(store.EMM)(draw);

    if (game.g.LV == Level::Master && store.EMP < player.EMP) {
        store.EMP = player.EMP;
    } else if (chasesPlayer) {
        store.EMP = std::floor(0.5 * player.EMP);
    }
}

void bookBudgets(const GameState& g, storeRecord& store) {
    // Keeps the size at the time of booking, as advanceConstruction can raise SS later.
    store.SSL = store.SS;
    store.ADL = advertisingCost(g, store, store.AD);
    store.IMGL = imageCost(g, store, store.IMG);
    store.PUSL = publicServiceCost(g, store, store.PUS);
    store.MNTL = maintenanceCost(g, store, store.MNT);
    store.EMPL = wagesDue(store);
}

void autoBuyInsurance(storeRecord& store) {
    // A store that is already covered keeps its INL; otherwise it is cleared first, so that it
    // shows a premium only if one is paid now.
    if (store.IN) return;
    store.INL = 0;
    if (store.INA >= store.INC) buyCover(store);
}

void payBudgets(Game& game, int i) {
    storeRecord& store = game.p[i];
    const Money total = store.ADL + store.IMGL + store.PUSL + store.MNTL + store.EMPL;
    if (const Waiver* waiver = findWaiver(game, i)) {
        // SPF gathers what the store was spared. Each part is rounded down on its own: half of
        // 1,001 adds 500 here and takes 500 from the cash.
        store.SPF += std::floor(waiver->waived * total);
        store.CN -= std::floor(waiver->paid * total);
    } else {
        store.CN -= total;
    }
}

}  // namespace

void payexpenses(Game& game, int i) {
    storeRecord& store = game.p[i];
    if (i != kPlayer) {
        chooseBudgets(store, game.dice);
        choosePay(game, store);
    }
    bookBudgets(game.g, store);
    store.IPL = weeklyInterest(store);
    store.CN += store.IPL;
    autoBuyInsurance(store);
    // The premium has already left the cash by now and is not part of the total, so a waiver never
    // covers it.
    payBudgets(game, i);
}

// Does not look at IN, so callers check it first; a second call would charge the premium again.
void buyCover(storeRecord& store) {
    store.IN = true;
    store.INL = store.premium();
    store.CN -= store.INL;
}

Money payTaxes(Game& game, int i) {
    storeRecord& store = game.p[i];
    // Taxes the change in cash since TXB was last set. At a TXR of 20, going from 100,000 to
    // 150,000 costs 10,000; TXB becomes 150,000 and the cash 140,000. If the cash has fallen below
    // TXB, the tax is negative and is added to the cash.
    const Money tax = std::floor(0.01 * game.g.TXR * (store.CN - store.TXB));
    store.TXB = store.CN;
    store.CN -= tax;
    return tax;
}

}  // namespace qv::startturn
