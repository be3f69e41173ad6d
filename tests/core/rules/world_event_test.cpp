/*
 * Checks startturn::drawWorldEvent, which draws the week's event into WE and a number into WEP,
 * and applies what the event changes. The draws form a chain: the first separates quiet weeks from
 * eventful ones, the second news from a warning, and later ones pick the event and its product.
 * Tests load the chain in that order, so an added or moved draw shifts the meaning of the numbers
 * behind it.
 */
#include "core/rules/world_event.h"

#include "core/rules/rules_test.h"

namespace qv {
namespace {

using test::Exactly;
using WorldEvents = test::RulesTest;

TEST_F(WorldEvents, NineWeeksInTenAreQuietAndMostOthersBringAWarning) {
    resume({90, 75, 7});
    EXPECT_THAT(changesBy(startturn::drawWorldEvent), Exactly({{"g.WE", 75}, {"g.WEP", 7}}));
    EXPECT_EQ(dice.asked, (test::Ranges{{1, 100}, {18, 75}, {1, 50}}));

    // 91 is the first eventful number. A second draw of 5 brings a warning from 1 to 9, while the
    // tests below use 4 or 1 to reach the news from 10 to 17.
    resume({91, 5, 9});
    EXPECT_THAT(changesBy(startturn::drawWorldEvent), Exactly({{"g.WE", 9}}));
    EXPECT_EQ(dice.asked, (test::Ranges{{1, 100}, {1, 10}, {1, 9}}));
}

TEST_F(WorldEvents, NewsChangesItsProductOrTheTax) {
    struct Case {
        int event;
        std::vector<int> productDraws;
        int firstProduct, product;
        test::Field change;
    };
    // Products 30 and 35 are not on the market. In search of a shoddy one, 38 is passed over for its few defects.
    const Case cases[] = {
        {10, {30, 46}, 30, 46, {"g.PD.PQ[46]", 0}},           // from 14
        {11, {38}, 30, 38, {"g.PD.PQ[38]", 32}},              // from 22
        {12, {38}, 30, 38, {"g.PD.PD[38]", 928}},             // from 742
        {13, {30, 38, 17}, 1, 17, {"g.PD.PD[17]", 498}},      // from 553
        {14, {46}, 30, 46, {"g.PD.PD[46]", 1'221}},           // from 814
        {15, {30, 35, 38, 23}, 1, 23, {"g.PD.PD[23]", 304}},  // from 607
        {16, {}, 10, 12, {"g.TXR", 20}},
        {17, {}, 10, 12, {"g.TXR", 18}},
    };
    for (const Case& c : cases) {
        // The fixed 12 fills WEP first. A product event then draws until a product fits and
        // overwrites it, while the tax events 16 and 17 keep the 12.
        std::vector<int> draws{91, 4, c.event, 12};
        std::ranges::copy(c.productDraws, std::back_inserter(draws));
        resume(draws);
        // Changed demand is rounded: 742 * 1.25 = 927.5 gives 928, 553 * 0.9 = 497.7 gives 498,
        // and 607 / 2 = 303.5 gives 304.
        EXPECT_THAT(changesBy(startturn::drawWorldEvent), Exactly({{"g.WE", c.event}, {"g.WEP", c.product}, c.change}));
        EXPECT_EQ(std::pair(dice.asked.size(), dice.asked.back()),
                  std::pair(draws.size(), std::array{c.firstProduct, 50}));
    }
}

TEST_F(WorldEvents, QualityMovesByAFixedStepWithinItsRange) {
    // The steps are -25 and +10: 60 becomes 35, and 95 stops at 100 instead of 105.
    for (const auto& [event, before, after] : {std::array{10, 60, 35}, {11, 95, 100}}) {
        resume({91, 1, event, 10, 31});
        market.PQ[31] = before;
        startturn::drawWorldEvent(game);
        EXPECT_EQ(market.PQ[31], after);
    }
}

TEST_F(WorldEvents, TheTaxTurnsBackAtItsEnds) {
    // At 31 a drawn rise turns into a cut, and at 9 a drawn cut into a rise, so WE shows the other
    // event and the tax moves back by one.
    const std::array<int, 4> cases[] = {{30, 16, 16, 31}, {31, 16, 17, 30}, {10, 17, 17, 9}, {9, 17, 16, 10}};
    for (const auto& [tax, drawn, shown, after] : cases) {
        roll({91, 1, drawn});
        g.TXR = tax;
        startturn::drawWorldEvent(game);
        EXPECT_EQ(std::pair(code(g.WE), g.TXR), std::pair(shown, after));
    }
}

TEST_F(WorldEvents, NewsFindsAProductWhileNoDearOneIsOnTheMarket) {
    launch(29, 100, 100);
    // 50 is passed over because it is not on the market. 29 lies below 30, where event 14 began
    // its product draws above, so the range has to widen when nothing from 30 up is for sale.
    roll({91, 1, 14, 10, 50, 29});
    startturn::drawWorldEvent(game);
    EXPECT_EQ(std::pair(g.WEP, market.PD[29]), std::pair(29, 150));
}

}  // namespace
}  // namespace qv
