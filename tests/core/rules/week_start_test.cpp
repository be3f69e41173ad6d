/*
 * Checks what happens as a week opens: rememberAdvertising keeps the spending, startWeek settles
 * or opens an auction, and nextWeekStartStop picks the card to show next. What one startWeek call
 * leaves behind steers the next, so the tie test makes two calls in a row on the same game. The
 * auction odds are tested with a draw on each side of the limit.
 */
#include "core/rules/week_start.h"

#include "core/rules/rules_test.h"

namespace qv {
namespace {

using enum Level;
using test::Exactly;
using WeekStart = test::RulesTest;

TEST_F(WeekStart, KeepsEveryStoresAdvertisingForTheReports) {
    resume();
    // The lambda is needed because rememberAdvertising takes the stores and not the game. ADL is
    // not among the changes, so the source figures stay as they were.
    EXPECT_THAT(changesBy([](Game& game) { rememberAdvertising(game.p); }), Exactly({{"p[1].ADLL", 163'800},
                                                                                     {"p[2].ADLL", 81'900},
                                                                                     {"p[3].ADLL", 18'200},
                                                                                     {"p[4].ADLL", 91'000},
                                                                                     {"p[5].ADLL", 254'600},
                                                                                     {"p[6].ADLL", 36'400}}));
}

TEST_F(WeekStart, AuctionsGrowRarerButNeverStop) {
    // The limits in weeks 2 and 275 fit 600 - 2 * week, which gives 596 and 50. Week 276 would
    // give 48, but the limit stops at 49.
    for (const auto& [week, highestDraw] : {std::pair(2, 596), {275, 50}, {276, 49}, {900, 49}}) {
        for (int draw : {highestDraw, highestDraw + 1}) {
            restart(Beginner, week, {draw});
            // Leftovers of an earlier auction give the call something to clear, which it must do
            // whether or not a new one opens.
            g.ACL = true;
            g.ACW = g.ACS = {2, 9};
            g.ACH = 1'000'001;
            startWeek(game);
            EXPECT_EQ(std::tuple(g.auctionIsOpen(), g.ACL, g.ACW, g.ACS, g.ACH),
                      std::tuple(draw == highestDraw, false, Bid{}, Bid{}, 1e6));
        }
    }
}

TEST_F(WeekStart, ATieIsBidAgainByTheEarlyStoresAndADecisionOpensNothing) {
    std::swap(player.TOD, rival.TOD);
    g.AC = Auction::Open;
    player.AB = game.p[3].AB = 7;
    startWeek(game);
    EXPECT_EQ(std::tuple(g.AC, g.ACL, player.AB, game.p[3].AB), std::tuple(Auction::Tied, true, 0, 0));

    // The second call decides the tie for the rival, to which the test itself gave no bid. AC ends
    // at None, so the call that settles one auction does not open another.
    startWeek(game);
    EXPECT_EQ(std::tuple(g.AC, g.ACL, rival.PMT, rival.AB), std::tuple(Auction::None, true, 1, 0));
}

TEST_F(WeekStart, ShowsOnlyTheCardsThatHaveSomethingToTell) {
    using enum WeekStartStop;
    const auto road = [&] {
        // TurnOrder is a stop here, not a rule. The loop ends only at Reports, so a road that
        // missed it would run on for ever.
        std::vector<WeekStartStop> stops{nextWeekStartStop(game, TurnOrder)};
        while (stops.back() != Reports) stops.push_back(nextWeekStartStop(game, stops.back()));
        return stops;
    };
    g.WE = WorldEvent::FirstQuiet;
    EXPECT_THAT(road(), testing::ElementsAre(Reports));
    g.ACL = true;
    g.WE = WorldEvent::TaxCut;
    EXPECT_THAT(road(), testing::ElementsAre(AuctionResult, News, Reports));
    // The set-up adds up from step to step, and a result at store 6 alone is enough to bring the
    // construction card.
    game.p[6].SSX = 1;
    EXPECT_THAT(road(), testing::ElementsAre(AuctionResult, ConstructionResult, News, Reports));
}

}  // namespace
}  // namespace qv
