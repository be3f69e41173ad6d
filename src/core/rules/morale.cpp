#include "core/rules/morale.h"

#include <algorithm>

namespace qv::startturn {
namespace {

// A morale this low is the mark of a strike, which pay neither lifts nor rounds up to 0.
constexpr int kStrikeMorale = -100;

int payEffect(const Game& game, int i) {
    constexpr OneBased<int, 5> kByPayScale{{-10, -8, 0, 8, 10}};
    constexpr int kAverage = 3;
    const int scale = game.p[i].EMPS;
    if (i != kPlayer || scale != kAverage) return kByPayScale[scale];

    // The player's staff slowly tire of average pay.
    const int rise = game.g.isHard() ? 4 : 2;
    return game.dice.random(1, 5) <= 3 ? -2 * rise : rise;
}

int moved(int morale, int change) {
    const int result = morale + change;
    if (change < 0) return result > kStrikeMorale ? std::max(result, 0) : result;
    return morale > kStrikeMorale ? result : morale;
}

}  // namespace

void morale(Game& game, int i) {
    storeRecord& store = game.p[i];
    if (!store.onStrike()) store.EMM = moved(store.EMM, payEffect(game, i));

    if (i != kPlayer && store.CN < 0.8 * game.player.CN && game.g.GT > 20) {
        if (store.EMM < game.player.EMM) store.EMM = game.player.EMM + 2;
        store.EMPS = 5;
    }
    store.EMM = std::min(store.EMM, kFullGauge);
}

}  // namespace qv::startturn
