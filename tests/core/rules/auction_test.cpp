/*
 * Checks how a computer store chooses its bid for a building permit with bidAuction(), how
 * auctionResult() settles the bids, and the ranking of stores. A test loads the dice, sets cash,
 * sizes and earlier bids, and then calls the rule for store 2, the rival; the player is store 1.
 * The ranges recorded in dice.asked matter as much as the bid, because they reveal which branch
 * was taken. Loaded numbers are used up in order, so an additional draw in a rule shifts all later
 * ones.
 */
#include "core/rules/auction.h"

#include "core/rules/ranking.h"
#include "core/rules/rules_test.h"

namespace qv {
namespace {

using enum Level;
using test::Exactly;
using Bidding = test::RulesTest;

TEST_F(Bidding, AStoreShortOfCashBidsByItsCash) {
    struct Case {
        std::array<Money, 2> cash;  // the ends of a band
        // The bid for a draw of 1. Each unit drawn adds 100 to a base set by the cash, so 10,100
        // is 10,000 + 1 * 100.
        Money lowestBid;
        // The upper end of the draw: with 100 the poorest band bids at most 10,000 + 100 * 100 =
        // 20,000.
        int mostHundreds;
    };
    const Case cases[] = {
        {{-900'000, -100'000}, 10'100, 100}, {{-99'999, -75'000}, 20'100, 100}, {{-74'999, -50'000}, 20'100, 200},
        {{-49'999, -25'000}, 30'100, 200},   {{-24'999, -0.5}, 40'100, 200},    {{0, 25'000}, 50'100, 200},
        {{25'001, 50'000}, 60'100, 200},     {{50'001, 75'000}, 70'100, 200},   {{75'001, 100'000}, 80'100, 200},
        {{100'001, 125'000}, 90'100, 350},
    };
    for (const Case& c : cases) {
        for (Money cash : c.cash) {
            // Starts over for each end of the band, so the second bid cannot be influenced by the
            // first.
            resume({1});
            rival.CN = cash;
            // Bidding changes the bid and nothing else; no cash is taken until the auction is
            // settled.
            EXPECT_THAT(changesBy(startturn::bidAuction, 2), Exactly({{"p[2].AB", c.lowestBid}})) << cash;
            EXPECT_EQ(dice.asked, (test::Ranges{{1, c.mostHundreds}})) << cash;
        }
    }
}

TEST_F(Bidding, ARichStoreBidsByItsNeedAndTheBidsSoFar) {
    struct Case {
        int permits, playersSize, leader;
        // The reference goes into g.ACH. A store that does not follow the leader bids a share of
        // it plus 100 for each unit drawn: 0.9 * 200,000 + 100 = 180,100. With two permits in hand
        // the share is half, giving 100,100.
        Money leadingBid, reference;
        std::vector<int> draws;
        test::Ranges asked;
        Money bid;
    };
    // A raise over the leader adds 50,000 plus 100 for each unit: 500,000 + 50,000 + 100 * 100 =
    // 560,000. Against a leading player the first draw can decide: 99 leads to a raise, 100 to a
    // bid from the reference. For the reference of a million the raise is just the units,
    // 1,999,999 + 10,000, but at 2,000,000 the store stays 100,000 below.
    const Case cases[] = {
        {0, 2, 3, 500'000, 2e5, {100}, {{100, 500}}, 560'000},
        {0, 2, 3, 500'001, 2e5, {500}, {{500, 750}}, 600'001},
        {0, 2, 1, 1'999'999, 1e6, {1, 100}, {{1, 6'000}, {100, 1'000}}, 2'009'999},
        {0, 2, 1, 2'000'000, 1e6, {1, 1'000}, {{1, 6'000}, {1'000, 2'000}}, 1'900'000},
        {0, 1, 1, 0, 2e5, {99, 10}, {{1, 300}, {10, 500}}, 51'000},
        {0, 1, 1, 600'000, 2e5, {99, 10}, {{1, 300}, {10, 750}}, 651'000},
        {0, 1, 1, 0, 2e5, {100, 1}, {{1, 300}, {1, 700}}, 180'100},
        {1, 2, 1, 0, 2e5, {99, 1}, {{1, 300}, {1, 700}}, 180'100},
        {0, 1, 3, 9, 125'001, {1}, {{1, 437}}, 0.9 * 125'001 + 100},
        {1, 1, 3, 9, 125'000, {1}, {{1, 562}}, 87'600},
        {2, 1, 3, 9, 2e5, {1}, {{1, 600}}, 100'100},
        {0, 1, 1, 500'000, 2e5, {99, 10}, {{1, 300}, {10, 500}}, 551'000},
    };
    for (const Case& c : cases) {
        restart(Beginner, 1, c.draws);
        // Assigning a whole record resets the fields not named. The old bid of 9e9 must be ignored
        // as well as overwritten: taken for the leading bid, it would spoil the expected results.
        rival = {.CN = 2e7, .PMT = c.permits, .AB = 9e9};
        player.SS = c.playersSize;
        game.p[c.leader].AB = c.leadingBid;
        g.ACH = c.reference;
        startturn::bidAuction(game, 2);
        EXPECT_EQ(rival.AB, c.bid);
        EXPECT_EQ(dice.asked, c.asked);
    }
}

TEST_F(Bidding, AStoreWeighsItsSizeAgainstThePlayersAndTheHighestBidders) {
    // Store 3 leads with 196,200 at size 3, and the player's size is 7.
    const std::tuple<int, int, test::Ranges> cases[] = {
        {0, 6, {{100, 500}}},
        {0, 7, {{1, 609}}},
        {2, 2, {{1, 300}, {1, 609}}},
        {2, 3, {{1, 522}}},
    };
    for (const auto& [permits, size, asked] : cases) {
        resume();
        rival.PMT = permits;
        rival.SS = size;
        startturn::bidAuction(game, 2);
        EXPECT_EQ(dice.asked, asked) << "size " << size;
    }
}

TEST_F(Bidding, OnlyAStoreWithMoreThanTenMillionAnswersThePlayersRecordBid) {
    // With a draw of 100, the bid from the reference is 900,000 + 10,000 = 910,000. One dollar
    // above ten million, the second draw is added to the player's bid instead: 1,500,000 + 10,000.
    for (const auto& [cash, bid] : {std::pair(125'001, 910'000), {10'000'000, 910'000}, {10'000'001, 1'510'000}}) {
        resume({100, 100});
        g.ACH = 1'000'000;
        player.AB = 1'500'000;
        rival.CN = cash;
        startturn::bidAuction(game, 2);
        EXPECT_EQ(rival.AB, bid) << cash;
    }
}

TEST_F(Bidding, AStoreBeyondItsCreditBidsATokenAgainstAPlayerWhoIsNearlyBroke) {
    struct Case {
        Money playerCanSpend, storeCanSpend, bid;
    };
    // Both conditions must hold for the token of 2,000. A player with exactly 1,000 to spend, or a
    // store with exactly 0, brings back the usual 10,000 + 100 * 100.
    for (const Case& c : {Case{999, -1, 2'000}, {1'000, -1, 20'000}, {999, 0, 20'000}}) {
        resume({100});
        player.AB = 0;
        // What a store can spend is its cash plus its credit limit, so the limit is subtracted to
        // obtain the cash.
        player.CN = c.playerCanSpend - player.ML;
        rival.CN = c.storeCanSpend - rival.ML;
        startturn::bidAuction(game, 2);
        EXPECT_EQ(std::pair(rival.AB, dice.asked), std::pair(c.bid, test::Ranges{{1, 100}}));
    }
}

TEST_F(Bidding, AStoreInDebtDoesNotGiveWayToAPoorerPlayer) {
    struct Case {
        Level level;
        Money cash, playersBid;  // the player's cash is -2,000, the store's credit limit 275,000
        test::Ranges asked;
        Money bid;
    };
    // The store first arrives at 40,000 + 100 = 40,100. If it is in debt, richer than the player
    // and outbid, it draws again, and that number is the bid itself: a fifth to a half of the
    // credit limit at Intermediate, half of that for a Beginner. An equal bid, equal cash or a
    // balance of 0 each prevents the second draw.
    const Case cases[] = {
        {Intermediate, -1'999, 40'101, {{1, 200}, {55'000, 137'500}}, 60'000},
        {Beginner, -1'999, 40'101, {{1, 200}, {27'500, 68'750}}, 60'000},
        {Beginner, -1'999, 40'100, {{1, 200}}, 40'100},
        {Beginner, -2'000, 90'000, {{1, 200}}, 40'100},
        {Beginner, 0, 90'000, {{1, 200}}, 50'100},
    };
    for (const Case& c : cases) {
        resume({1, 60'000});
        g.LV = c.level;
        player.CN = -2'000;
        player.AB = c.playersBid;
        rival.CN = c.cash;
        startturn::bidAuction(game, 2);
        EXPECT_EQ(std::pair(rival.AB, dice.asked), std::pair(c.bid, c.asked));
    }
}

TEST_F(Bidding, TheHighestBidderPaysForThePermit) {
    // The first six numbers break ties; the other six become the new DBL values of stores 1 to 6,
    // stored as negatives.
    resume({1, 2, 3, 4, 5, 6, /* no bid counts double any more */ 11, 22, 33, 44, 50, 10});
    g.AC = Auction::Open;
    // Clears earlier results, because a number that stays the same would be missing from the list
    // of changes.
    g.ACW = g.ACS = {};
    EXPECT_THAT(changesBy(startturn::auctionResult), Exactly({{"g.AC", Auction::None},
                                                              {"g.ACW.store", 3},
                                                              {"g.ACW.amount", 196'200},
                                                              {"g.ACS.store", 5},
                                                              {"g.ACS.amount", 187'300},
                                                              {"g.ACH", 196'200},
                                                              {"p[3].PMT", 5},
                                                              {"p[3].CN", 2'167'890 - 196'200},
                                                              {"p[1].DBL", -11},
                                                              {"p[2].DBL", -22},
                                                              {"p[3].DBL", -33},
                                                              {"p[4].DBL", -44},
                                                              {"p[5].DBL", -50},
                                                              {"p[6].DBL", -10}}));
}

TEST_F(Bidding, ADoubledBidCountsTwiceAndIsPaidOnce) {
    g.AC = Auction::Open;
    player.AB = 750'000;
    player.DBL = 10;
    rival.AB = 1'500'000;
    startturn::auctionResult(game);
    // 2 * 750,000 equals the rival's bid. A tie hands out no permit and leaves the doubling in
    // place for another round.
    EXPECT_EQ(std::tuple(g.AC, g.ACH, player.PMT + rival.PMT, player.DBL), std::tuple(Auction::Tied, 1e6, 0, 10));

    rival.AB = 1'499'999;
    startturn::auctionResult(game);
    // The doubled amount is what gets announced, but the cash falls by the 750,000 actually bid,
    // and the doubling is then used up.
    EXPECT_EQ(std::tuple(g.AC, g.ACW, g.ACS), std::tuple(Auction::None, Bid{1, 1'500'000}, Bid{2, 1'499'999}));
    EXPECT_EQ(std::tuple(player.PMT, player.CN, rival.CN), std::tuple(1, 40'000 - 750'000, 40'000));
    EXPECT_FALSE(player.bidCountsDouble());
}

TEST_F(Bidding, APlayerWhoAloneBidsWins) {
    player.AB = 1;
    startturn::auctionResult(game);
    EXPECT_EQ(std::tuple(g.ACW, player.PMT), std::tuple(Bid{1, 1}, 1));
}

TEST_F(Bidding, WithNoBidsAtAllThePermitGoesToTheStoreShown) {
    // The first six numbers rank the stores. The player's 99 is the highest but is passed over, so
    // store 4 with 98 wins ahead of store 5 with 97.
    roll({99, 1, 2, 98, 97, 3, 10, 1});
    startturn::auctionResult(game);
    EXPECT_EQ(std::tuple(g.ACW, g.ACS, g.ACH), std::tuple(Bid{4, 600}, Bid{5, 110}, 125'000));
    // The 600 shown for store 4 is not charged.
    EXPECT_EQ(std::tuple(player.PMT, game.p[4].PMT, game.p[4].CN), std::tuple(0, 1, 40'000));
}

TEST_F(Bidding, ARankingHoldsEveryStoreOnceEvenWithEqualKeys) {
    // A repeated number is drawn again: the second and third 7 are dropped, so eight rolls yield
    // six different tie breakers.
    roll({7, 7, 57, 7, 99, 1, 2, 3});
    const PerStore<int> tieBreakers = startturn::getNum(dice);
    EXPECT_THAT(tieBreakers.items, testing::ElementsAre(7, 57, 99, 1, 2, 3));
    // 10.5 must beat 10 although store 2 holds the larger tie breaker; cutting the keys to whole
    // numbers would swap stores 1 and 2.
    EXPECT_THAT(startturn::rankBy({{10.5, 10, 11, 12, -5, -10}}, tieBreakers).items,
                testing::ElementsAre(4, 3, 1, 2, 5, 6));
}

}  // namespace
}  // namespace qv
