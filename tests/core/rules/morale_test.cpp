/*
 * Checks how a week's pay moves morale. The scale sets the step, with a draw for the player at
 * scale 3, and the result is kept between 0 and 1,000 unless it was already below zero. A strike
 * freezes the store concerned. After week 20 a computer store far behind the player in cash gets a
 * further lift.
 */
#include "core/rules/morale.h"

#include "core/rules/rules_test.h"

namespace qv {
namespace {

using enum Level;
using test::Exactly;
using Morale = test::RulesTest;

TEST_F(Morale, FollowsThePayScale) {
    struct Case {
        Level level;
        int store, scale;
        // The dice are compared as well, so a draw made where none is due fails the case.
        std::vector<int> draws;
        int before, after;
    };
    const Case cases[] = {
        {Beginner, 1, 1, {}, 5, 0},      {Beginner, 1, 2, {}, 500, 492}, {Beginner, 1, 3, {3}, 500, 496},
        {Beginner, 1, 3, {4}, 500, 502}, {Expert, 1, 3, {1}, 3, 0},      {Expert, 1, 3, {5}, 500, 504},
        {Expert, 2, 3, {}, 500, 500},    {Expert, 2, 5, {}, 995, 1000},  {Expert, 1, 4, {}, -100, -100},
        {Expert, 1, 1, {}, 500, 490},    {Expert, 1, 3, {3}, 500, 492},  {Expert, 1, 4, {}, 0, 8},
        {Expert, 1, 5, {}, 500, 510},
    };
    for (const Case& c : cases) {
        restart(c.level, 1, c.draws);
        game.p[c.store].EMPS = c.scale;
        game.p[c.store].EMM = c.before;
        startturn::morale(game, c.store);
        EXPECT_EQ(std::pair(game.p[c.store].EMM, dice.asked), std::pair(c.after, test::Ranges(c.draws.size(), {1, 5})))
            << c.before;
    }
}

TEST_F(Morale, StandsStillInTheStoreThatIsOnStrike) {
    resume();
    player.EMMS = 99;
    player.EMM = -150;
    player.EMPS = 3;
    EXPECT_THAT(changesBy(startturn::morale, kPlayer), testing::IsEmpty());
    EXPECT_THAT(changesBy(startturn::morale, 6), Exactly({{"p[6].EMM", 710}}));
    EXPECT_TRUE(dice.asked.empty());
}

TEST_F(Morale, APoorComputerStoreCatchesUpAfterWeek20) {
    struct Case {
        int week;
        Money cash;  // against the player's 100
        int morale;  // against the player's 640, and 8 less after a week of frugal pay
        test::Fields changes;
    };
    // The comparison comes after the week's loss of 8: 647 falls to 639, below the player's 640,
    // and ends at 642, while 648 falls to 640 and stays there. The cash must be below 80 against
    // 100.
    const Case cases[] = {
        {20, 79, 300, {{"p[2].EMM", 292}}},
        {21, 80, 300, {{"p[2].EMM", 292}}},
        {21, 79, 647, {{"p[2].EMM", 642}, {"p[2].EMPS", 5}}},
        {21, 79, 648, {{"p[2].EMM", 640}, {"p[2].EMPS", 5}}},
    };
    for (const Case& c : cases) {
        resume();
        g.GT = c.week;
        player.CN = 100;
        rival.CN = c.cash;
        rival.EMM = c.morale;
        EXPECT_THAT(changesBy(startturn::morale, 2), Exactly(c.changes));
    }
}

TEST_F(Morale, APlayerInDebtDoesNotCatchUpWithItself) {
    resume();
    // -100 is less than four fifths of itself, which is -80, so a bare comparison of cash would
    // count the player as lagging behind. Only the 8 for scale 4 may be added.
    player.CN = -100;
    player.EMPS = 4;
    EXPECT_THAT(changesBy(startturn::morale, kPlayer), Exactly({{"p[1].EMM", 648}}));
}

}  // namespace
}  // namespace qv
