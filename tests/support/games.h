// Games to test with, and a simple player to play them. No screen and no event card takes part.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "core/rules/construction.h"
#include "core/rules/end_of_turn.h"
#include "core/rules/expenses.h"
#include "core/rules/stock.h"
#include "core/rules/week_start.h"
#include "core/state/game_init.h"
#include "core/state/save_root.h"

namespace qv::test {

// Quila's first turn in slot 1, past the tutorial.
inline SaveRoot startedGame(Level level = Level::Beginner, std::uint64_t seed = 1) {
    SeededDice dice(seed);
    SaveRoot myData = ZUL_init::userData(dice);
    myData.GP = 1;
    myData.SLP = 1;
    Game game(myData, dice);
    game_init::build(game, level);
    game_init::start(game, Owner::Quila);
    return myData;
}

// The player's turn: keeps up good budgets, builds when it can, and fills the shelves with the most valuable goods,
// peeking at their hidden values. Draws nothing.
inline void manageStore(Game& game) {
    storeRecord& store = game.player;
    store.AD = 3;
    store.IMG = 8;
    store.PUS = 5;
    store.MNT = store.EMPS = 4;
    if (store.PMT > 0 && store.isIdle() && store.CN > store.CC) startConstruction(store);

    auto byValue = kProducts;
    std::ranges::stable_sort(byValue, std::greater(), [&](int j) { return game.market.PV[j]; });
    for (int j : byValue) {
        const int affordable = static_cast<int>(std::clamp(store.spendable() / wholesaleCost(j), 0.0, 1e6));
        const int wanted = game.market.PD[j] / 2 - store.U[j];
        const int units = std::min({wanted, affordable, game.market.PA[j], freeSpace(game.g, store)});
        if (units > 0) buyWholesale(game.market, store, j, units, wholesaleCost(j) * units);
        if (store.U[j] > 0) store.UP[j] = std::floor(2.5 * game.market.PV[j]);
    }
}

// From the end of the player's turn to the closed week, paying the tax and bidding a fifth of the cash on the way.
inline void finishWeek(Game& game) {
    const EventChooser noCards = [](const Game&, int) { return 0; };
    ChainStop stop = endTurnChain(game, noCards, ChainEntry::Start);
    if (stop.kind == ChainStop::Tax) {
        startturn::payTaxes(game, kPlayer);
        stop = endTurnChain(game, noCards, ChainEntry::AfterTax);
    }
    if (stop.kind == ChainStop::Auction) {
        game.player.AB = std::floor(std::clamp(game.player.CN / 5, 0.0, 1e6));
        endTurnChain(game, noCards, ChainEntry::AfterBid);
    }
}

// From the closed week to the player's turn. Nobody wins or goes bankrupt on the way.
inline void beginWeek(Game& game) {
    rememberAdvertising(game.p);
    startWeek(game);
    game.g.SCR = ResumePoint::PlayersTurn;
}

// From one turn of the player to the next.
inline void playWeek(Game& game) {
    manageStore(game);
    finishWeek(game);
    beginWeek(game);
}

// The player's turn in a late week: all fifty products on the market (from week 46 on), six stores of size 20 that have
// traded at that size for some weeks, and a winning point that is far off.
inline SaveRoot lateGame(Level level = Level::Expert, int week = 60, std::uint64_t seed = 1) {
    SaveRoot myData = startedGame(level, seed);
    SeededDice dice(seed);
    Game game(myData, dice);
    while (game.g.GT < week - 5) playWeek(game);
    for (storeRecord& store : game.p) {
        store.SS = 20;
        store.EMN = 200;
        store.CN = store.TXB = 100'000'000;
        store.U = {};
        store.CMP = -33;
    }
    game.g.WP = 1'000'000'000;
    while (game.g.GT < week) playWeek(game);
    return myData;
}

// A game with the largest figures that the screens must have room for.
inline SaveRoot crowdedGame(Money cash = 1'000'000'000) {
    SaveRoot myData = lateGame();
    GameState& g = myData.g;
    g.GT = 800;
    g.WP = 1'000'000'000;
    for (int i : kStores) {
        storeRecord& store = myData.p[i];
        store.SS = store.SSL = 27;
        store.EMN = 270;
        store.CN = store.CNS = store.GRH[kHistoryWeeks] = i == kPlayer ? cash : 900'000'000 + 1'234'567 * i;
        store.SPF = 18'000'000 - 1'000'000 * (i - 1);
        for (int j : kProducts) {
            const int units = j > 20 ? 80 : 0;
            store.U[j] = store.UUL[j] = units;
            store.USL[j] = 30 * units;
            store.USPF[j] = store.SPF / 30 * (units > 0);
            store.UP[j] = store.UPL[j] = 99'999;
            g.PD.PD[j] = 10'000;
        }
    }
    return myData;
}

}  // namespace qv::test
