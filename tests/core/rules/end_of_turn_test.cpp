#include "core/rules/end_of_turn.h"

#include "core/rules/rules_test.h"

namespace qv {
namespace {

using enum Level;
using EndOfTurn = test::RulesTest;

TEST_F(EndOfTurn, WarnsOfEmptyShelvesAndAnUnusedPermit) {
    const std::tuple<int, int, TurnWarning> cases[] = {
        {100, 2, TurnWarning::None},
        {99, 2, TurnWarning::StoreNotFull},
        {100, -33, TurnWarning::UnusedPermit},
        {99, -33, TurnWarning::Both},
    };
    player.PMT = 1;
    for (const auto& [stock, building, warning] : cases) {
        player.U[50] = stock;
        player.CMP = building;
        EXPECT_EQ(checkTurnWarning(game), warning);
    }
}

TEST_F(EndOfTurn, NewsIsRolledForEveryWeekButComesFromWeek7) {
    for (const auto& [week, draw, news] : {std::tuple(6, 10, false), {7, 5, false}, {7, 6, true}}) {
        restart(Beginner, week, {draw});
        EXPECT_EQ(rollForNews(game), news);
        EXPECT_EQ(dice.asked.size(), 1u);
    }
}

TEST_F(EndOfTurn, TheChainStopsOnceForEachScreenAndBooksTheWeekOnce) {
    restart(Beginner, 12);
    launch(40, 1'000, 100);
    g.AC = Auction::Open;
    player.CN = 0;
    std::vector<int> askedAfter;
    const EventChooser chooser = [&](const Game&, int prev) {
        askedAfter.push_back(prev);
        return prev == 0 ? 20 + static_cast<int>(askedAfter.size()) : -333;
    };

    EXPECT_EQ(endTurnChain(game, chooser, ChainEntry::Start), ChainStop{ChainStop::Tax});
    EXPECT_EQ(player.CN, 0);
    EXPECT_EQ(endTurnChain(game, chooser, ChainEntry::AfterTax), ChainStop{ChainStop::Auction});
    EXPECT_EQ(endTurnChain(game, chooser, ChainEntry::AfterBid), (ChainStop{ChainStop::Card, 22}));
    EXPECT_EQ(g.GT, 12);
    EXPECT_EQ(endTurnChain(game, chooser, ChainEntry::AfterCard, 22), ChainStop{ChainStop::WeekClosed});
    EXPECT_THAT(askedAfter, testing::ElementsAre(0, 0, 22));
    EXPECT_EQ(std::tuple(player.CN, g.GT, g.SCR), std::tuple(-95'000, 13, ResumePoint::WeekClosed));
}

}  // namespace
}  // namespace qv
