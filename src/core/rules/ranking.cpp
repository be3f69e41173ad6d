/*
 * Orders stores by a value and converts between a store's number and its place. Tie-breakers come
 * from the dice, so two calls of getRanking may order equal stores differently; pass one ranking
 * along where the answers must agree.
 */
#include "core/rules/ranking.h"

#include <algorithm>

namespace qv::startturn {

PerStore<int> getNum(Dice& dice) {
    PerStore<int> drawn;
    for (int i : kStores) {
        int number = dice.random(1, 99);
        while (std::ranges::count(drawn, number) > 0) number = dice.random(1, 99);
        drawn[i] = number;
    }
    return drawn;
}

Ranking rankBy(const PerStore<double>& values, const PerStore<int>& tieBreakers) {
    // Tie-breakers stay below 100, so a whole unit of value outweighs them: 501 with 1 gives
    // 50,101 and beats 500 with 99 at 50,099.
    const auto key = [&](int i) { return values[i] * 100 + tieBreakers[i]; };
    Ranking ranking{kStores};
    std::ranges::sort(ranking, [&](int a, int b) { return key(a) != key(b) ? key(a) > key(b) : a < b; });
    return ranking;
}

Ranking getRanking(const Game& game) { return rankBy(fieldOfEach(game.p, &storeRecord::CN), getNum(game.dice)); }

Ranking playOrder(const Stores& p) {
    Ranking order;
    for (int i : kStores) order[p[i].TOD] = i;
    return order;
}

int placeOf(int store, const Ranking& ranking) {
    return static_cast<int>(std::ranges::find(ranking, store) - ranking.begin()) + 1;
}

}  // namespace qv::startturn
