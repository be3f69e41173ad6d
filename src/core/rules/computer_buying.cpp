#include "core/rules/computer_buying.h"

#include <algorithm>
#include <cmath>

#include "core/rules/bands.h"
#include "core/rules/stock.h"

namespace qv::startturn {
namespace {

constexpr int kMostPurchases = 50;

// By week, the lot in which the buyers of a hard game spread their stock: units for each step of store size.
constexpr Bands<int> kLotByWeek{{{5, 10}, {10, 15}, {20, 20}, {30, 25}}, 0};

// One product as the buyer sees it.
struct Prospect {
    int demand;
    int offered;
    int own;
    int rivals;

    int held() const { return own + rivals; }
    bool isSaturated() const { return held() > 1.1 * demand; }
};

class Buyer {
public:
    Buyer(Game& game, int i)
        : game_(game),
          i_(i),
          store_(game.p[i]),
          space_(freeSpace(game.g, store_)),
          lot_(game.g.isHard() ? kLotByWeek(game.g.GT) * store_.SS : 0) {}

    void fillShelves() {
        for (int purchases = 0; purchases < kMostPurchases && space_ > 0; ++purchases) {
            const int j = bestProduct();
            if (j == 0) return;
            const Prospect goods = prospect(j);
            const int units = std::min({wanted(goods), space_, goods.offered});
            buyWholesale(game_.market, store_, j, units, unitCost(j) * units);
            space_ -= units;
            // Nothing has changed, so only a buyer who picks at random could pick anything else.
            if (units == 0 && !isNaive()) return;
        }
    }

private:
    bool isNaive() const {
        const GameState& g = game_.g;
        return (g.LV == Level::Beginner && g.GT < 10) || (g.LV == Level::Intermediate && g.GT < 5);
    }

    Prospect prospect(int j) const {
        return {game_.market.PD[j], game_.market.PA[j], store_.U[j], rivalStock(game_.p, i_, j)};
    }

    // 0 when nothing is worth buying. Of two equal scores, the dearer product wins.
    int bestProduct() const {
        const ProductMarket& market = game_.market;
        int best = 0;
        double bestScore = 0;
        for (int j = kProductCount; j >= 1; --j) {
            if (!market.onMarket(j) || market.PA[j] <= 0 || store_.U[j] >= market.PD[j]) continue;
            const Prospect goods = prospect(j);
            const double score =
                isNaive() ? game_.dice.random(1, 10'000) : (market.PV[j] - 0.01 * market.PQ[j]) * appeal(goods);
            if (score > bestScore && !shuns(goods)) {
                best = j;
                bestScore = score;
            }
        }
        return best;
    }

    // Best is a product that the store can corner, worst one that its rivals already cannot get rid of.
    double appeal(const Prospect& goods) const {
        if (goods.rivals == 0 && goods.offered <= space_) return 3;
        if (goods.rivals == 0 && goods.offered <= 2 * space_) return 2;
        if (goods.rivals <= goods.demand && goods.offered <= space_) return 1.5;
        if (goods.rivals > 4 * goods.demand) return 0.25;
        if (goods.rivals > 3 * goods.demand) return 0.3333;
        if (goods.rivals > 2 * goods.demand) return 0.5;
        return 1;
    }

    bool shuns(const Prospect& goods) const {
        if (goods.demand < 75 && goods.offered > 1.25 * goods.demand) return true;
        if (lot_ == 0 || goods.own < lot_) return false;
        // A store that holds its lot leaves the open markets alone in the first weeks, and the saturated ones later.
        return game_.g.GT < 5 ? !goods.isSaturated() : goods.isSaturated();
    }

    int wanted(const Prospect& goods) const {
        if (goods.own < lot_ && !goods.isSaturated()) return lot_;
        if (goods.held() == 0 && goods.offered <= space_) {
            return goods.offered > 1.5 * goods.demand ? goods.demand : goods.offered;
        }
        if (goods.held() <= goods.demand && goods.offered <= space_) {
            const int toSaturate = static_cast<int>(std::floor(1.1 * goods.demand)) - goods.held();
            return goods.demand < goods.offered ? toSaturate : goods.offered;
        }
        return space_ / 4;
    }

    // Late in a hard game, the wholesaler has a discount for every computer store that is not far ahead of the player.
    Money unitCost(int j) const {
        const GameState& g = game_.g;
        const Money playersCash = game_.player.CN;
        if (!g.isHard() || g.GT <= 25 || store_.CN >= 1.25 * playersCash) return wholesaleCost(j);
        return g.LV == Level::Expert && store_.CN < playersCash ? 6 * j : 3 * j;
    }

    Game& game_;
    const int i_;
    storeRecord& store_;
    int space_;
    const int lot_;  // 0 when the store keeps to none
};

}  // namespace

int rivalStock(const Stores& p, int i, int j) {
    int units = 0;
    for (int other : kStores) {
        if (other != i) units += p[other].U[j];
    }
    return units;
}

void buyGoods(Game& game, int i) { Buyer(game, i).fillShelves(); }

}  // namespace qv::startturn
