#include "core/rules/reputation.h"

#include <algorithm>
#include <cmath>

#include "core/rules/bands.h"

namespace qv::startturn {
namespace {

// Reputation gained or lost each week, by budget level. The middle levels harm the player alone.
struct LevelEffects {
    Bands<int> image;
    Bands<int> publicService;
    Bands<int> maintenance;
};
// clang-format off
constexpr LevelEffects kPlayerEffects{
    {{{2, -12}, {4,  -8}, {8, -4}, {10,  6}}, 12},
    {{{1, -12}, {2,  -8}, {5, -4}, {10, 12}}, 24},
    {{{2, -18}, {3, -12}, {4, -6}, { 5,  9}}, 18},
};
constexpr LevelEffects kComputerEffects{
    {{{2, -12}, {4,  -8}, {8,  0}, {10,  6}}, 12},
    {{{1, -12}, {2,  -8}, {5,  0}, {10, 12}}, 24},
    {{{2, -18}, {3, -12}, {4,  0}, { 5,  9}}, 18},
};
// clang-format on

// Reputation gained or lost each week, by a store's share of all advertising.
constexpr Bands<int> kAdShareEffect{{{0.05, -6}, {0.10, -4}, {0.15, -2}, {0.20, 0}, {0.25, 2}, {0.30, 4}}, 6};

// From -2 to 2. The higher the defect rate of the goods on the shelves, the more the store gains.
int stockEffect(const ProductMarket& market, const storeRecord& store) {
    int units = 0;
    double weighted = 0;
    for (int j : kProducts) {
        if (store.U[j] <= 0) continue;
        units += store.U[j];
        weighted += store.U[j] * 0.04 * (market.PQ[j] - 50);
    }
    return units > 0 ? static_cast<int>(std::floor(weighted / units)) : 0;
}

bool lagsBehind(const Game& game, const storeRecord& store) {
    return game.g.GT > 15 && ((game.g.isHard() && store.CN < game.player.CN) || store.CN < 0.8 * game.player.CN);
}

void catchUp(storeRecord& store, const storeRecord& player) {
    if (store.REP < player.REP) store.REP += 50;
    store.IMG = std::max(store.IMG, player.IMG);
    store.PUS = std::max(store.PUS, player.PUS);
    store.MNT = std::max(store.MNT, player.MNT);
}

}  // namespace

void reputation(Game& game, int i) {
    storeRecord& store = game.p[i];
    const LevelEffects& effects = i == kPlayer ? kPlayerEffects : kComputerEffects;
    store.REP += effects.image(store.IMG) + effects.publicService(store.PUS) + effects.maintenance(store.MNT);
    store.REP += stockEffect(game.market, store);
    if (i != kPlayer && lagsBehind(game, store)) catchUp(store, game.player);
    store.REP = std::clamp(store.REP, 0, kFullGauge);
}

void adEffect(Game& game) {
    Money total = 0;
    for (const storeRecord& store : game.p) total += store.ADL;
    for (storeRecord& store : game.p) {
        const double share = total == 0 ? 1.0 / kStoreCount : store.ADL / total;
        store.REP += kAdShareEffect(share) + game.dice.wobble(4);
    }
}

}  // namespace qv::startturn
