/*
 * Opens a week by settling a running auction or perhaps starting a new one, then picks the screens
 * to show in turn. ACL carries the auction's state from startWeek to nextWeekStartStop.
 */
#include "core/rules/week_start.h"

#include <algorithm>

#include "core/rules/auction.h"
#include "core/rules/computer_turns.h"

namespace qv {
namespace {

// Auctions grow rarer week by week, but never stop.
void maybeOpenAuction(GameState& g, Dice& dice) {
    g.ACW = g.ACS = {};
    g.ACH = std::min(g.ACH, kHighestReferenceBid);
    // Week 10 gives 580 chances in 1,000; from week 276 on it stays at 49.
    if (dice.random(1, 1'000) <= std::max(600 - 2 * g.GT, 49)) g.AC = Auction::Open;
}

}  // namespace

void rememberAdvertising(Stores& p) {
    for (storeRecord& store : p) store.ADLL = store.ADL;
}

void startWeek(Game& game) {
    game.g.ACL = game.g.auctionIsOpen();
    if (game.g.ACL) {
        startturn::auctionResult(game);
    } else {
        maybeOpenAuction(game.g, game.dice);
    }
    for (storeRecord& store : game.p) store.AB = 0;
    startturn::opBefore(game);
}

WeekStartStop nextWeekStartStop(const Game& game, WeekStartStop after) {
    using enum WeekStartStop;
    // Relies on the enum's order: each test passes only for stops later than the last one shown.
    if (after < AuctionResult && game.g.ACL) return AuctionResult;
    if (after < ConstructionResult && std::ranges::any_of(game.p, &storeRecord::hasGrown)) return ConstructionResult;
    return after < News && game.g.hasNews() ? News : Reports;
}

}  // namespace qv
