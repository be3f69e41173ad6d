// The road from the end of the player's turn to the close of the week.
#pragma once

#include <functional>

#include "core/state/game.h"

namespace qv {

// Gives the card that follows card `prev` (0 for the week's first), or a number of 0 or less for none.
using EventChooser = std::function<int(const Game& game, int prev)>;

// What the end-turn button asks about first.
enum class TurnWarning { None, UnusedPermit, StoreNotFull, Both };
TurnWarning checkTurnWarning(const Game& game);

// Whether news about a computer store comes before the chain. Draws once, whatever the week.
bool rollForNews(const Game& game);

// The screens that interrupt the chain enter it again where they left it.
enum class ChainEntry { Start, AfterTax, AfterBid, AfterCard };

// Where the chain has to wait for a screen, or has run out.
struct ChainStop {
    enum Kind { Tax, Auction, Card, WeekClosed };
    Kind kind;
    int card = 0;

    bool operator==(const ChainStop&) const = default;
};

// Runs the chain up to its next stop; `shownCard` goes with AfterCard. At WeekClosed, closeWeek has run.
ChainStop endTurnChain(Game& game, const EventChooser& checkevent, ChainEntry entry, int shownCard = 0);

// The remaining computer stores play, all six sell and the week rolls over. Saving is the caller's.
void closeWeek(Game& game);

}  // namespace qv
