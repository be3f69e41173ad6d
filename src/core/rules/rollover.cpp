#include "core/rules/rollover.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/rules/construction.h"
#include "core/rules/offer.h"
#include "core/rules/reputation.h"
#include "core/rules/turn_order.h"
#include "core/rules/world_event.h"

namespace qv::startturn {
namespace {

double averageCapacity(const Game& game) {
    double total = 0;
    for (const storeRecord& store : game.p) total += storeCapacity(game.g, store);
    return total / kStoreCount;
}

// The week's cards may have pushed these past their ends.
void clampGauges(storeRecord& store) {
    store.EMM = std::min(store.EMM, kFullGauge);
    store.REP = std::clamp(store.REP, 0, kFullGauge);
    store.MNTS = std::clamp(store.MNTS, 0, 100);
    store.SR = std::clamp(store.SR, 1, 5);
    store.LR = std::clamp(store.LR, 2, 15);
}

void redrawRangeFlags(storeRecord& store, Dice& dice) {
    if (store.EMM < 0) store.EMM = -kStrikeMorale.draw(dice);
    store.EMMS = (store.onStrike() ? kStruckMarks : kOpenMarks).draw(dice);
    store.DBL = (store.DBL < 0 ? -1 : 1) * kDoubledBidMarks.draw(dice);
}

void recordCash(storeRecord& store, int week) {
    store.CN = std::floor(store.CN);
    store.CNS = store.CN;
    if (week > kHistoryWeeks) std::shift_left(store.GRH.begin(), store.GRH.end(), 1);
    store.GRH[std::min(week, kHistoryWeeks)] = store.CNS;
}

void readyStore(Game& game, int i) {
    // In week 5 the bank gives the computer stores a better loan rate, by level from Master to Beginner.
    constexpr OneBased<int, 4> kComputerLoanRate{{3, 2, 1, 1}};

    storeRecord& store = game.p[i];
    store.TT = false;
    clampGauges(store);
    redrawRangeFlags(store, game.dice);
    if (game.g.GT == 5 && i != kPlayer) store.LR = kComputerLoanRate[code(game.g.LV)];
    store.SSL = store.SS;
    advanceConstruction(store, game.dice);
    store.IN = false;
    store.INC = game.dice.random(1, 4);
    recordCash(store, game.g.GT);
}

// Demand wanders, and now and then leaps toward what the growing stores could sell; more often in an easy game.
int driftedDemand(const Game& game, int lastWeeks, double capacity) {
    Dice& dice = game.dice;
    const int demand = std::abs(lastWeeks + dice.wobble(25));
    const double high = 3 * capacity;
    const double low = 0.5 * capacity;
    const bool hard = game.g.isHard();
    if (dice.random(1, 50) > (hard ? 40 : 30) && demand < high) return dice.random(demand, high);
    if (demand < low && dice.random(1, 50) > (hard ? 30 : 25)) return dice.random(demand, low);
    return demand;
}

void launchNewProduct(ProductMarket& market, Dice& dice) {
    if (std::ranges::count(market.FS, ProductMarket::kNotYet) == 0) return;
    int j = dice.random(1, kProductCount);
    while (market.onMarket(j)) j = dice.random(1, kProductCount);
    market.FS[j] = ProductMarket::kOnMarket;
}

}  // namespace

void reset_1(Game& game) {
    GameState& g = game.g;
    ++g.GT;
    // Now and then the hint to tap a product's picture comes back.
    if (game.myData.TP >= 5) game.myData.TP = game.dice.random(1, 100);
    adEffect(game);
    const double capacity = averageCapacity(game);  // before any store grows
    drawWorldEvent(game);

    PerStore<Money> spending;
    for (int i : kStores) {
        spending[i] = std::exchange(game.p[i].TODW, 0);
        readyStore(game, i);
    }
    turnOrder(game, spending);

    for (int& demand : game.market.PD) demand = driftedDemand(game, demand, capacity);
    launchNewProduct(game.market, game.dice);
    drawOffer(game, capacity);
    g.tut = game.myData.isFirstGame() && g.GT == 2 ? TutorialStep::Wholesaler : TutorialStep::Done;
}

}  // namespace qv::startturn
