/*
 * Checks the turns of the computer stores: who plays before and after the player, the order of
 * steps within a turn, and the choices about prices and construction. opBefore() and opAfter()
 * select stores by their place in the turn order, and op_taketurn() plays a single one. Loaded
 * dice fix the random choices, and the ranges asked for show how a price was reached.
 */
#include "core/rules/computer_turns.h"

#include "core/rules/rules_test.h"

namespace qv {
namespace {

using enum Level;
using ComputerTurns = test::RulesTest;

TEST_F(ComputerTurns, EachStorePlaysOnceOnItsSideOfThePlayer) {
    const auto played = [&] {
        std::string stores;
        for (int i : kStores) stores += game.p[i].TT ? std::to_string(i) : "";
        return stores;
    };
    // The player is third, so stores 3 and 5 go before it and stores 4, 6 and 2 after it.
    const PerStore<int> places{{3, 6, 1, 4, 2, 5}};
    for (int i : kStores) game.p[i].TOD = places[i];
    launch(10, 500, 200, 100);

    startturn::opBefore(game);
    EXPECT_EQ(played(), "35");
    EXPECT_EQ(game.p[3].U[10], 100);
    const SaveRoot before = myData;
    startturn::opBefore(game);
    // A second call must change nothing, as the stores on that side have already played.
    EXPECT_TRUE(myData == before);
    startturn::opAfter(game);
    EXPECT_EQ(played(), "23456");
    EXPECT_TRUE(game.p[3] == before.p[3]);
}

TEST_F(ComputerTurns, TheTaxComesAfterTheTurnAndTheBidAfterTheTax) {
    restart(Beginner, 12, {20, 20, 1});
    g.AC = Auction::Tied;
    rival.CN = rival.TXB = 200'000;
    rival.SR = 0;
    startturn::opAfter(game);
    // A bid of 60,100 belongs to the band from 25,001 to 50,000, so it was worked out from the
    // 40,000 left after tax and not from the original 200,000.
    EXPECT_EQ(std::tuple(rival.TXB, rival.CN, rival.AB), std::tuple(0, 40'000, 60'100));
}

TEST_F(ComputerTurns, ScarcerGoodsArePricedHigher) {
    restart(Beginner, 10);
    for (int j : {1, 2, 3}) {
        launch(j, 55, 0);
        rival.U[j] = 10;
    }
    market.PA[2] = 4;
    player.U[2] = 6;
    player.U[3] = 11;
    startturn::op_taketurn(game, 2);
    // Nobody else has product 1, as many units of product 2 are elsewhere as the store holds, and
    // product 3 has one more. The lower end of the price range drops accordingly from 192 to 151
    // to 55.
    EXPECT_EQ(firstDraws(4), (test::Ranges{{192, 214}, {151, 206}, {55, 214}, {1, 20}}));
}

TEST_F(ComputerTurns, AStoreBuildsWhenItIsCheapOrAffordable) {
    struct Case {
        Level level;
        Money cash;
        int playersSize;
        std::vector<int> draws;
        Money cost;
        int weeks;
    };
    // A store a million in debt builds at 210,000, which is 70% of the full cost, but not at
    // 225,000. At full cost it needs more cash than the player: 100,001 against 100,000 is enough,
    // equality is not. Building takes four weeks, or two if the player's store is larger.
    const Case cases[] = {
        {Master, -1e6, 2, {}, 150'000, 4},           {Master, -1e6, 3, {}, 150'000, 2},
        {Expert, -1e6, 2, {9}, 210'000, 4},          {Expert, -1e6, 2, {10}, 225'000, -33},
        {Intermediate, 99'000, 2, {14}, 285'000, 4}, {Beginner, 99'000, 2, {}, 300'000, -33},
        {Beginner, 100'001, 2, {}, 300'000, 4},      {Intermediate, 100'000, 2, {5}, 300'000, -33},
        {Beginner, 80'000, 2, {}, 300'000, -33},     {Beginner, 79'999, 2, {13}, 270'000, 4},
        {Expert, -1e6, 1, {9}, 210'000, 4},
    };
    for (const Case& c : cases) {
        restart(c.level, 1, c.draws);
        player = {.CN = 100'000, .SS = c.playersSize};
        rival = {.CN = c.cash, .SS = 2, .CC = 300'000, .PMT = 1};
        startturn::op_taketurn(game, 2);
        // A value of -33 means that nothing was started, so the permit is kept. The lowered cost
        // is stored even then.
        EXPECT_EQ(std::tuple(rival.CC, rival.CMP, rival.PMT), std::tuple(c.cost, c.weeks, c.weeks < 0 ? 1 : 0));
    }
}

}  // namespace
}  // namespace qv
