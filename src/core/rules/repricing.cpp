#include "core/rules/repricing.h"

namespace qv::endturn {
namespace {

// A store that is dearer than the player by more than the gap moves to a margin above the player's price.
struct Chase {
    Money gap;
    int lowMargin;
    int highMargin;
};

Chase chaseOf(const GameState& g) {
    if (g.LV == Level::Beginner && g.GT > 25) return {2'500, 500, 2'500};
    if (g.LV == Level::Intermediate && g.GT > 10) return {2'000, 400, 2'000};
    if (g.LV == Level::Expert) return {1'000, 300, 1'000};
    return {0, 200, 500};
}

Money againstPlayer(const Game& game, const storeRecord& store, int j) {
    const GameState& g = game.g;
    const storeRecord& player = game.player;
    const Money value = game.market.PV[j];
    if (g.isHard() && g.GT < 10) return game.dice.random(value, (g.LV == Level::Expert ? 2.5 : 3) * value);

    const Chase chase = chaseOf(g);
    const bool lags = store.CN < 0.8 * player.CN;
    const bool playerIsWellStocked = player.U[j] > 5 * player.SS;
    if (lags && playerIsWellStocked && store.UP[j] - player.UP[j] > chase.gap) {
        return player.UP[j] + game.dice.random(chase.lowMargin, chase.highMargin);
    }
    return store.UP[j];
}

// A store that is poorer than the player makes the most of a market that the player has left to it.
Money withoutPlayer(const Game& game, const storeRecord& store, int j) {
    const GameState& g = game.g;
    const Money value = game.market.PV[j];
    if (store.CN >= game.player.CN) return store.UP[j];
    if (g.isHard()) return game.dice.random((g.LV == Level::Expert ? 2.5 : 3.5) * value, 3.9 * value);
    if (g.GT > 10 && store.CN < 0.9 * game.player.CN) return game.dice.random(2 * value, 3.9 * value);
    return store.UP[j];
}

}  // namespace

Money answeredPrice(const Game& game, const storeRecord& store, int j) {
    return game.player.sells(j) ? againstPlayer(game, store, j) : withoutPlayer(game, store, j);
}

}  // namespace qv::endturn
