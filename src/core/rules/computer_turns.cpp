/*
 * Plays the computer stores' turns in two halves, before and after the player's. Both halves run
 * through playUpTo, which follows the play order and passes over stores whose TT is set, so no
 * store plays twice in a week. Within a turn the steps feed each other: buying settles the stock
 * that prices depend on, and building takes its cost before the week's expenses are booked.
 */
#include "core/rules/computer_turns.h"

#include <algorithm>

#include "core/rules/auction.h"
#include "core/rules/computer_buying.h"
#include "core/rules/construction.h"
#include "core/rules/expenses.h"
#include "core/rules/morale.h"
#include "core/rules/ranking.h"
#include "core/rules/reputation.h"

namespace qv::startturn {
namespace {

// The less of a product there is to be had elsewhere, the more a store asks for it.
Money drawPrice(const Game& game, int i, int j) {
    // With a value of 100, a store that holds all there is asks 350 to 390, one that holds at
    // least half asks 275 to 375, and any other 100 to 390.
    const Money value = game.market.PV[j];
    const int elsewhere = game.market.PA[j] + rivalStock(game.p, i, j);
    if (elsewhere == 0) return game.dice.random(3.5 * value, 3.9 * value);
    if (elsewhere <= game.p[i].U[j]) return game.dice.random(2.75 * value, 3.75 * value);
    return game.dice.random(value, 3.9 * value);
}

// The harder the game and the further a store lags, the cheaper it builds.
Money haggledExpansionCost(const Game& game, const storeRecord& store) {
    const Level level = game.g.LV;
    if (level == Level::Master) return store.expansionCost(5);
    if (level == Level::Expert) return std::min(store.CC, store.expansionCost(game.dice.random(5, 10)));
    const bool lags = (level == Level::Intermediate && store.CN < game.player.CN) || store.CN < 0.8 * game.player.CN;
    return lags ? std::min(store.CC, store.expansionCost(game.dice.random(5, 15))) : store.CC;
}

void considerExpanding(const Game& game, storeRecord& store) {
    store.CC = haggledExpansionCost(game, store);
    // A bargain is started even when the store cannot afford it; any other cost must stay below
    // what it can spend.
    const bool isBargain = store.CC < 0.5 * store.expansionCost(25);
    if (store.PMT <= 0 || !store.isIdle() || !(isBargain || store.CC < store.spendable())) return;
    startConstruction(store);
    // Halves the weeks just set by startConstruction: a store of size 3 builds for 3 weeks instead
    // of 6.
    if (store.SS < game.player.SS) store.CMP /= 2;
}

void playUpTo(Game& game, int lastPlace) {
    for (int i : playOrder(game.p)) {
        if (i == kPlayer || game.p[i].TT || game.p[i].TOD > lastPlace) continue;
        op_taketurn(game, i);
        if (game.g.isTaxWeek()) payTaxes(game, i);
        // Bids come after taxes, since chooseBid goes by the cash that is left.
        if (game.g.auctionIsOpen()) bidAuction(game, i);
    }
}

}  // namespace

void opBefore(Game& game) { playUpTo(game, game.player.TOD - 1); }

void opAfter(Game& game) { playUpTo(game, kStoreCount); }

void op_taketurn(Game& game, int i) {
    storeRecord& store = game.p[i];
    buyGoods(game, i);
    for (int j : kProducts) {
        if (store.U[j] > 0) store.UP[j] = drawPrice(game, i, j);
    }
    considerExpanding(game, store);
    bookWeek(game, i);
    store.TT = true;
}

void bookWeek(Game& game, int i) {
    payexpenses(game, i);
    morale(game, i);
    reputation(game, i);
}

}  // namespace qv::startturn
