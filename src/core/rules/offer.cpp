#include "core/rules/offer.h"

#include <cmath>
#include <string_view>

#include "core/rules/bands.h"
#include "core/rules/ranking.h"

namespace qv::startturn {
namespace {

constexpr int kFewestWanted = 5;

// The most products that the wholesaler may want to offer, by week.
constexpr Bands<int> kMostInEasyGame{{{10, 5}, {50, 6}}, 8};
constexpr Bands<int> kMostWhilePlayerTrails{{{50, 5}}, 10};
constexpr Bands<int> kMostInExpertGame{{{15, 6}, {50, 8}}, 10};
constexpr Bands<int> kMostInMasterGame{{{10, 8}, {25, 9}}, 10};

// One walk along the products, which picks each with some chance.
struct Pass {
    bool dearestFirst;
    int oneIn;
    int cutBelow;      // a handicap applies when a draw from 1 to 5 is below this
    int fewestTenths;  // of the quantity that it leaves
    int mostTenths;
};
// clang-format off
constexpr std::array<Pass, 6> kPasses{{
    {true,   2, 4, 2, 5},  // A
    {true,   4, 4, 2, 5},  // B
    {true,  10, 3, 2, 5},  // C
    {false,  2, 4, 3, 8},  // D
    {false,  4, 3, 3, 8},  // E
    {false,  8, 3, 2, 5},  // F
}};
// clang-format on

std::string_view passOrder(int week, int wanted) {
    constexpr Bands<std::string_view> kByWanted{{{6, "CEBFA"}, {7, "CEBFDA"}, {8, "CFDBEA"}}, "CFBEBDA"};
    if (week < 10) return "BDCFAE";
    return week < 20 ? "BECFAD" : kByWanted(wanted);
}

int mostWanted(const GameState& g, int playersPlace) {
    if (!g.isHard()) return kMostInEasyGame(g.GT);
    if (playersPlace > 3) return kMostWhilePlayerTrails(g.GT);
    return g.LV == Level::Expert ? kMostInExpertGame(g.GT) : kMostInMasterGame(g.GT);
}

int drawWanted(const Game& game, int playersPlace) {
    const int most = mostWanted(game.g, playersPlace);
    const int wanted = most == kFewestWanted ? most : game.dice.random(kFewestWanted, most);
    if (!game.g.isHard()) return wanted;

    // Even a hard game leaves something to buy for a player who comes last or is nearly broke.
    const storeRecord& player = game.player;
    if (player.TOD == kStoreCount && wanted < 7) return 7;
    return player.CN < 0 && player.spendable() < 100'000 ? 8 : wanted;
}

int drawQuantity(Dice& dice, const Pass& pass, double averageCapacity, bool handicapped) {
    const int units = dice.random(0.5 * averageCapacity, 3.5 * averageCapacity);
    if (!handicapped || dice.random(1, 5) >= pass.cutBelow) return units;
    const double left = 0.1 * dice.random(pass.fewestTenths, pass.mostTenths);
    return static_cast<int>(std::floor(left * units));
}

}  // namespace

void drawOffer(Game& game, double averageCapacity) {
    ProductMarket& market = game.market;
    market.FSN = {};
    market.PA = {};

    const int playersPlace = placeOf(kPlayer, getRanking(game));
    // With small quantities, the stores that play earlier leave little for a leading player.
    const bool handicapped = game.g.isHard() && playersPlace <= 2 && game.player.TOD > 3;
    const int wanted = drawWanted(game, playersPlace);

    int picked = 0;
    for (char letter : passOrder(game.g.GT, wanted)) {
        const Pass& pass = kPasses.at(letter - 'A');
        for (int step : kProducts) {
            const int j = pass.dearestFirst ? kProductCount + 1 - step : step;
            if (!market.onMarket(j) || game.dice.random(1, pass.oneIn) != 1 || market.FSN[j]) continue;
            market.PA[j] = drawQuantity(game.dice, pass, averageCapacity, handicapped);
            market.FSN[j] = true;
            if (++picked == wanted) return;
        }
    }
}

}  // namespace qv::startturn
