#include "core/rules/customers.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace qv::endturn {
namespace {

using std::floor;

// What the units sold are divided by at a price above 4, 5, ... 9 times the product's value. Above 10 nothing sells.
using Divisors = std::array<int, 6>;
// clang-format off
constexpr Divisors kWithPlayer       {3, 6, 9, 12, 15, 18};
constexpr Divisors kWithoutPlayerEasy{2, 4, 6,  9, 12, 14};
constexpr Divisors kWithoutPlayerHard{1, 2, 3,  4,  5,  7};
// clang-format on

// Customers shun a store of poor repute in a market where the player is one. The dearer band keeps the larger share,
// but of units that its price has already thinned out.
struct Boycott {
    int reputationBelow;
    bool playerAlone;
    int nothingAbove;  // times the product's value
    int dearAbove;
    double dearShare;
    double cheapShare;
};
// clang-format off
constexpr Boycott kBoycotts[] = {
    {150, true,  5, 2, 0.1, 0.05},
    {150, false, 6, 4, 0.1, 0.05},
    {350, true,  8, 6, 0.2, 0.1},
    {350, false, 8, 6, 0.3, 0.15},
};
// clang-format on

double shareOf(double part, double total) { return total > 0 ? part / total : 1.0 / kStoreCount; }

double marketShare(const storeRecord& store, int j, const Competition& all) {
    const double advertising = shareOf(store.ADL, all.advertising);
    const double reputation = shareOf(store.REP, all.reputation);
    const double price = shareOf(all.priceWeight(store.UP[j]), all.priceWeights);
    const double stock = shareOf(store.U[j], all.stock);
    return (stock + price + (advertising + reputation) / 2) / 3;
}

// Where the player does not compete, the computer stores sell more than their share: more, and from an earlier week,
// the harder the game is.
double pushed(const GameState& g, double units, double stock) {
    if (g.LV == Level::Master) {
        if (stock > 4 * units) return 4 * units;
        if (stock > 3 * units) return 3 * units;
        return stock > 2 * units ? 2 * units : stock;
    }
    if (g.LV == Level::Expert && g.GT > 5) {
        if (stock > 4 * units) return floor(3.5 * units);
        if (stock > 3 * units) return 3 * units;
        if (stock > 2 * units) return floor(2.5 * units);
        if (stock > 1.5 * units) return 2 * stock;
        return stock > 1.25 * units ? 1.5 * stock : stock;
    }
    if (g.LV == Level::Intermediate && g.GT > 15) {
        if (stock > 4 * units) return 3 * units;
        if (stock > 3 * units) return 2 * units;
        if (stock > 2 * units) return floor(1.25 * units);
        return stock > 1.5 * units ? floor(1.1 * stock) : stock;
    }
    if (g.LV == Level::Beginner && g.GT > 25) {
        if (stock > 3 * units) return floor(1.5 * units);
        if (stock > 2 * units) return floor(1.15 * units);
    }
    return units;
}

double divided(double units, Money price, Money value, const Divisors& divisors) {
    if (price > 10 * value) return 0;
    for (int times = 9; times >= 4; --times) {
        if (price > times * value) return floor(units / divisors.at(times - 4));
    }
    return units;
}

double afterOverpricing(const Game& game, const storeRecord& store, int j, const Competition& all, double units) {
    const Money price = store.UP[j];
    const Money value = game.market.PV[j];
    if (!all.playerSells) {
        return divided(units, price, value, game.g.isHard() ? kWithoutPlayerHard : kWithoutPlayerEasy);
    }
    const int betterReputation = std::max(game.player.REP, store.REP);
    for (const Boycott& boycott : kBoycotts) {
        if (betterReputation >= boycott.reputationBelow || boycott.playerAlone != (all.sellers == 1)) continue;
        if (price > boycott.nothingAbove * value) return 0;
        return floor((price > boycott.dearAbove * value ? boycott.dearShare : boycott.cheapShare) * units);
    }
    return divided(units, price, value, kWithPlayer);
}

}  // namespace

int unitsSold(const Game& game, const storeRecord& store, int j, const Competition& competition) {
    if (!store.sells(j)) return 0;
    const Money price = store.UP[j];
    if (price <= wholesaleCost(j)) return store.U[j];

    const double stock = store.U[j];
    double units = floor(game.market.PV[j] / price * game.market.PD[j] * marketShare(store, j, competition));
    if (!competition.playerSells) units = pushed(game.g, units, stock);
    const Money averagePrice = competition.stockValue / competition.stock;
    units = floor(units * averagePrice / price);
    units = afterOverpricing(game, store, j, competition, units);
    return static_cast<int>(std::clamp(units, 0.0, stock));
}

}  // namespace qv::endturn
