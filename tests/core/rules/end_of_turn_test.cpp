/*
 * Checks how a week is closed: the warning about the stock room and permit, the roll for news, and
 * endTurnChain, which is called again after each stop with the entry that matches it. The tests
 * pass in their own chooser of cards. They check that the week's costs reach the cash once however
 * many stops there are, and that the week number moves only at the close.
 */
#include "core/rules/end_of_turn.h"

#include "core/rules/rules_test.h"

namespace qv {
namespace {

using enum Level;
using EndOfTurn = test::RulesTest;

TEST_F(EndOfTurn, WarnsOfEmptyShelvesAndAnUnusedPermit) {
    const std::tuple<int, int, int, TurnWarning> cases[] = {
        {0, 0, -33, TurnWarning::None},         {0, 1, 2, TurnWarning::None},   {1, 1, 2, TurnWarning::StoreNotFull},
        {0, 1, -33, TurnWarning::UnusedPermit}, {1, 1, -33, TurnWarning::Both},
    };
    for (const auto& [room, permits, building, warning] : cases) {
        resume();
        // This brings the stock to 840 units less room. U[50] is overwritten, not added to, so the
        // sum is right only while the resumed game holds none of product 50.
        player.U[50] = 7 * 120 - player.totalStock() - room;
        player.PMT = permits;
        player.CMP = building;
        EXPECT_EQ(checkTurnWarning(game), warning);
    }
}

TEST_F(EndOfTurn, NewsIsRolledForEveryWeekButComesFromWeek7) {
    for (const auto& [week, draw, news] : {std::tuple(6, 10, false), {7, 5, false}, {7, 6, true}}) {
        // Week 6 gets the highest draw, so that nothing but the week can refuse the news.
        restart(Beginner, week, {draw});
        EXPECT_EQ(rollForNews(game), news);
        EXPECT_EQ(dice.asked, (test::Ranges{{1, 10}}));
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
        // After 0 the answers run 21, 22. The card reached is 22, so the 21 was dropped when the
        // chain stopped for another screen. After a card the answer is -333, which ends the cards.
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

TEST_F(EndOfTurn, AnOrdinaryWeekBooksThePlayerAloneAndGoesStraightToItsCard) {
    resume();
    const SaveRoot before = myData;
    EXPECT_EQ(endTurnChain(
                  game, [](const Game&, int) { return 1; }, ChainEntry::Start),
              (ChainStop{ChainStop::Card, 1}));
    // Generous pay lifts morale by 10. The levels add 18 to the reputation, and the goods take 1 from it.
    EXPECT_EQ(std::tuple(player.CN, player.EMM, player.REP), std::tuple(1'197'782, 650, 797));
    for (int i : kComputerStores) EXPECT_THAT(test::changes(before.p[i], game.p[i]), testing::IsEmpty());
}

}  // namespace
}  // namespace qv
