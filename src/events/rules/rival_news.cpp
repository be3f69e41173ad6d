#include "events/rules/rival_news.h"

#include <map>

#include "events/rules/reporter.h"

namespace qv {
namespace {

// The items from `first` up to the one before `end`.
struct Run {
    news::Number first;
    news::Number end;

    int draw(Dice& dice) const { return dice.random(first, end - 1); }
};

constexpr Run kAnyItem{news::Award, news::End};
constexpr Run kGoodLuck{news::Award, news::HigherLoanRate};
constexpr Run kBadLuck{news::HigherLoanRate, news::FirstDisaster};
constexpr Run kDeeds{news::Charity, news::End};

// A disaster strikes every store that is in the news in the week of its warning, and none in any other week.
int drawItem(const Game& game) {
    const int n = kAnyItem.draw(game.dice);
    if (game.g.isWarningWeek()) return news::FirstDisaster + code(game.g.WE) - code(WorldEvent::FirstWarning);
    if (n < news::FirstDisaster || n > news::LastDisaster) return n;
    const Run& instead = game.dice.random(1, 10) > 5 ? kBadLuck : kDeeds;
    return instead.draw(game.dice);
}

const std::map<int, NewsMaker>& wholeDesk() {
    static const auto kDesk = byNumber({goodRivalNews(), badRivalNews(), rivalDeeds()});
    return kDesk;
}

}  // namespace

void listRivalNews() { wholeDesk(); }

int chooseOpEvent(const Game& game, int op) {
    const storeRecord& store = game.p[op];
    int n = drawItem(game);
    if (n == news::Robots && store.EMN < 4) n = kGoodLuck.draw(game.dice);
    // A store that has yet to play would book its advertising afresh and has not stocked its shelves.
    if (!store.TT && n == news::AdDeal) return news::HigherSavingsRate;
    if (!store.TT && n == news::ForeignTrader) return news::PermitDeal;
    return n;
}

opEvent applyOpEvent(const Game& game, int op, int n) {
    return wholeDesk().at(n)(Reporter{{game.g, game.p[op], game.dice}});
}

}  // namespace qv
