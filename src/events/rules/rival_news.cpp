#include "events/rules/rival_news.h"

#include "events/rules/reporter.h"

namespace qv {
namespace {

// A disaster strikes every store that is in the news in the week of its warning, and none in any other week.
int drawItem(const Game& game) {
    const int n = game.dice.random(news::Award, news::PrivateLoan);
    if (game.g.isWarningWeek()) return news::FirstDisaster + code(game.g.WE) - code(WorldEvent::FirstWarning);
    if (n < news::FirstDisaster || n > news::LastDisaster) return n;
    if (game.dice.random(1, 10) > 5) return game.dice.random(news::HigherLoanRate, news::BadPress);
    return game.dice.random(news::Charity, news::PrivateLoan);
}

NewsDesk wholeDesk() {
    NewsDesk desk;
    for (const auto kind : {goodRivalNews, badRivalNews, rivalDeeds}) desk.merge(kind());
    return desk;
}

}  // namespace

int chooseOpEvent(const Game& game, int op) {
    const storeRecord& store = game.p[op];
    int n = drawItem(game);
    if (n == news::Robots && store.EMN < 4) n = game.dice.random(news::Award, news::HigherCredit);
    // A store that has yet to play would book its advertising afresh and has not stocked its shelves.
    if (!store.TT && n == news::AdDeal) return news::HigherSavingsRate;
    if (!store.TT && n == news::ForeignTrader) return news::PermitDeal;
    return n;
}

opEvent applyOpEvent(const Game& game, int op, int n) {
    static const NewsDesk kDesk = wholeDesk();
    return kDesk.at(n)(Reporter{{game.g, game.p[op], game.dice}});
}

}  // namespace qv
