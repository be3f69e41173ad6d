/*
 * Carries the player's finished turn through taxes, auction and cards to the close of the week,
 * returning to the caller wherever a screen is needed. The caller enters again with the matching
 * ChainEntry.
 */
#include "core/rules/end_of_turn.h"

#include "core/rules/computer_turns.h"
#include "core/rules/market.h"
#include "core/rules/rollover.h"

namespace qv {

TurnWarning checkTurnWarning(const Game& game) {
    const bool unusedPermit = game.player.isIdle() && game.player.PMT > 0;
    const bool notFull = freeSpace(game.g, game.player) > 0;
    if (unusedPermit) return notFull ? TurnWarning::Both : TurnWarning::UnusedPermit;
    return notFull ? TurnWarning::StoreNotFull : TurnWarning::None;
}

bool rollForNews(const Game& game) { return game.dice.random(1, 10) > 5 && game.g.GT > 6; }

ChainStop endTurnChain(Game& game, const EventChooser& checkevent, ChainEntry entry, int shownCard) {
    if (entry == ChainEntry::Start && game.g.isTaxWeek()) return {ChainStop::Tax};

    const bool beforeBid = entry == ChainEntry::Start || entry == ChainEntry::AfterTax;
    // Booked on one path only: a tax week stops above before reaching this, and entries after a
    // bid or card skip it, so expenses are not charged twice.
    if (beforeBid) startturn::bookWeek(game, kPlayer);
    // A card drawn before an auction is dropped, and drawn anew after the bid.
    const int card = checkevent(game, entry == ChainEntry::AfterCard ? shownCard : 0);
    if (beforeBid && game.g.auctionIsOpen()) return {ChainStop::Auction};
    if (card > 0) return {ChainStop::Card, card};

    closeWeek(game);
    return {ChainStop::WeekClosed};
}

void closeWeek(Game& game) {
    game.player.TT = true;
    startturn::opAfter(game);
    // Sales wait until the remaining stores have stocked and priced their goods.
    endturn::sellproducts(game);
    startturn::reset_1(game);
    game.g.SCR = ResumePoint::WeekClosed;
}

}  // namespace qv
