/*
 * Draws one rule for the coming week, scores each store by it and turns the scores into places,
 * highest first. The dice also supply tie-breakers, so TOD ends up with a different place for each
 * store, as playOrder needs.
 */
#include "core/rules/turn_order.h"

#include "core/rules/ranking.h"

namespace qv::startturn {
namespace {

using enum TurnRule;

// In a hard game, a leading player is denied the rules that would play into that lead.
TurnRule againstTheLeader(TurnRule rule) {
    // No replacement is itself a replaced rule, so one pass is enough.
    switch (rule) {
        case GrowthPotential: return EmployeeMorale;
        case Wealthiest: return Maintenance;
        case StoreSize: return EmployeeSalary;
        default: return rule;
    }
}

double merit(TurnRule rule, const storeRecord& store, Money spending, Dice& dice) {
    switch (rule) {
        case GrowthPotential: break;
        // Passed in because the rollover has already set TODW back to 0 by now.
        case WholesaleSpending: return spending;
        case StoreImage: return store.IMGL;
        case Wealthiest: return store.CN;
        case Advertising: return store.ADL;
        case Reputation: return store.REP;
        case PublicService: return store.PUSL;
        case EmployeeMorale: return store.EMM;
        case StoreSize: return store.SS;
        case Maintenance: return store.MNTS;
        case EmployeeSalary: return store.EMPS;
    }
    return dice.random(1, 100);  // growth potential is anybody's guess
}

}  // namespace

void turnOrder(Game& game, const PerStore<Money>& spending) {
    GameState& g = game.g;
    const PerStore<int> tieBreakers = getNum(game.dice);
    const int playersPlace = placeOf(kPlayer, getRanking(game));
    // Any code between the two ends can be drawn, so the enum must stay without gaps from
    // GrowthPotential to EmployeeSalary.
    g.TODR = TurnRule{game.dice.random(code(GrowthPotential), code(EmployeeSalary))};
    // The swap must come before the merits, which are measured by the final rule.
    if (g.isHard() && playersPlace <= 2) g.TODR = againstTheLeader(g.TODR);

    PerStore<double> merits;
    for (int i : kStores) merits[i] = merit(g.TODR, game.p[i], spending[i], game.dice);
    const Ranking order = rankBy(merits, tieBreakers);
    for (int i : kStores) game.p[i].TOD = placeOf(i, order);
}

}  // namespace qv::startturn
