/*
 * Checks the wholesaler's weekly offer. drawOffer first ranks the stores by cash, then settles how
 * many products to offer, and then walks six passes over them, each with its own chance of taking
 * a product and of cutting its price. Because every decision uses a draw, the tests pin the order
 * of the ranges asked.
 */
#include "core/rules/offer.h"

#include "core/rules/rules_test.h"

namespace qv {
namespace {

using enum Level;

class Offer : public test::RulesTest {
protected:
    // Every draw but the given ones falls as it may; those of the cash ranking come first.
    void draw(std::vector<int> draws) {
        // The ranking takes six draws before the offer's own. They are dropped from the record
        // below, so that asked[0] is the first draw of the offer.
        draws.insert(draws.begin(), {1, 2, 3, 4, 5, 6});
        roll(draws);
        startturn::drawOffer(game, 101);
        dice.asked.erase(dice.asked.begin(), dice.asked.begin() + 6);
    }
};

TEST_F(Offer, HasAsManyProductsAsTheLevelAndThePlayersStandingAsk) {
    struct Case {
        Level level;
        int week;
        Money cash;
        // Where the two differ, the player is in sixth place with no cash or less: 5 becomes 7,
        // and 10 becomes 8.
        int place, most, offered;  // the most is drawn, when it is above 5
    };
    const Case cases[] = {
        {Beginner, 9, -199'000, 6, 5, 5}, {Beginner, 49, 0, 1, 6, 6},   {Intermediate, 50, 0, 1, 8, 8},
        {Expert, 49, 0, 1, 5, 5},         {Expert, 49, 0, 6, 5, 7},     {Master, 50, -200'001, 6, 10, 8},
        {Expert, 14, 1e6, 1, 6, 6},       {Expert, 15, 1e6, 6, 8, 8},   {Master, 24, 1e6, 1, 9, 9},
        {Expert, 49, 1e6, 1, 8, 8},       {Expert, 50, 1e6, 1, 10, 10}, {Master, 9, 1e6, 1, 8, 8},
        {Master, 10, 1e6, 1, 9, 9},       {Master, 25, 1e6, 1, 10, 10}, {Master, 49, -200'000, 1, 5, 5},
        {Master, 49, -200'001, 6, 5, 7},
    };
    for (const Case& c : cases) {
        restart(c.level, c.week);
        // With all products launched, the number asked for is the limit, not the choice of goods.
        for (int j : kProducts) launch(j, 100, 100, 999);
        player.CN = c.cash;
        player.TOD = c.place;
        draw(c.most > 5 ? std::vector{c.most} : std::vector<int>{});
        EXPECT_EQ(dice.asked[0] == (std::array{5, c.most}), c.most > 5);
        EXPECT_EQ(std::ranges::count(market.FSN, true), c.offered) << c.week;
        for (int j : kProducts) EXPECT_EQ(market.PA[j] > 0, market.FSN[j]);
    }
}

TEST_F(Offer, WalksItsPassesInOrderAndCutsForALeaderWhoPlaysLate) {
    restart(Expert, 9);
    for (int j : {1, 50}) launch(j, 100, 100);
    player.CN = 1e6;
    player.TOD = 4;
    // Pass B starts at product 50: 1 takes it, 101 is its price, 3 cuts it and 3 leaves three
    // tenths, so 30; the 2 refuses product 1. Pass D starts at product 1, takes it at 353, and 4
    // leaves that uncut. Its last 1 falls on product 50, which is already offered and keeps its
    // price.
    draw({5, /* B */ 1, 101, 3, 3, 2, /* D */ 1, 353, 4, 1});

    EXPECT_EQ(std::pair(market.PA[50], market.PA[1]), std::pair(30, 353));
    // clang-format off
    EXPECT_EQ(dice.asked, (test::Ranges{{5, 6},
                                        {1, 4}, {50, 353}, {1, 5}, {2, 5}, {1, 4},
                                        {1, 2}, {50, 353}, {1, 5}, {1, 2},
                                        {1, 10}, {1, 10},
                                        {1, 8}, {1, 8},
                                        {1, 2}, {1, 2},
                                        {1, 4}, {1, 4}}));
    // clang-format on
}

TEST_F(Offer, EachPassHasItsOwnChanceAndDepthOfACut) {
    struct Pass {
        int lastDrawThatCuts;
        test::LoadedDice::Range tenthsLeft;
    };
    const Pass passes[] = {{3, {2, 5}}, {3, {3, 8}}, {2, {2, 5}}, {2, {2, 5}}, {3, {2, 5}}, {2, {3, 8}}};
    // It opens with the size of the offer. Each round adds a 2, which refuses the only product in
    // one more pass, so that the next draws reach the pass under test.
    std::vector<int> untilThisPass{5};
    for (const Pass& pass : passes) {
        for (int cutDraw : {pass.lastDrawThatCuts, pass.lastDrawThatCuts + 1}) {
            restart(Expert, 9);
            launch(1, 100, 100);
            player.CN = 1e6;
            player.TOD = 4;
            std::vector<int> draws = untilThisPass;
            draws.insert(draws.end(), {1, 100, cutDraw});
            draw(draws);
            const bool cut = market.PA[1] < 100;
            EXPECT_EQ(cut, cutDraw == pass.lastDrawThatCuts) << "pass " << untilThisPass.size();
            if (cut) {
                // The draws given end with the one that decides on a cut, so the next range asked
                // is that of the tenths left.
                EXPECT_EQ(dice.asked[draws.size()], pass.tenthsLeft) << "pass " << untilThisPass.size();
            }
        }
        untilThisPass.push_back(2);
    }
}

}  // namespace
}  // namespace qv
