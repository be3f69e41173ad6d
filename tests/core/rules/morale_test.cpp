#include "core/rules/morale.h"

#include "core/rules/rules_test.h"

namespace qv {
namespace {

using enum Level;
using Morale = test::RulesTest;

TEST_F(Morale, FollowsThePayScale) {
    struct Case {
        Level level;
        int store, scale;
        std::vector<int> draws;
        int before, after;
    };
    const Case cases[] = {
        {Beginner, 1, 1, {}, 5, 0},      {Beginner, 1, 2, {}, 500, 492}, {Beginner, 1, 3, {3}, 500, 496},
        {Beginner, 1, 3, {4}, 500, 502}, {Expert, 1, 3, {1}, 3, 0},      {Expert, 1, 3, {5}, 500, 504},
        {Expert, 2, 3, {}, 500, 500},    {Expert, 2, 5, {}, 995, 1000},  {Expert, 1, 4, {}, -100, -100},
    };
    for (const Case& c : cases) {
        restart(c.level, 1, c.draws);
        game.p[c.store].EMPS = c.scale;
        game.p[c.store].EMM = c.before;
        startturn::morale(game, c.store);
        EXPECT_EQ(std::pair(game.p[c.store].EMM, dice.asked.size()), std::pair(c.after, c.draws.size())) << c.before;
    }
}

TEST_F(Morale, StandsStillDuringAStrike) {
    player.EMMS = 99;
    player.EMM = -150;
    startturn::morale(game, kPlayer);
    EXPECT_EQ(player.EMM, -150);
    EXPECT_TRUE(dice.asked.empty());
}

TEST_F(Morale, APoorComputerStoreCatchesUpAfterWeek20) {
    player.CN = 1e6;
    player.EMM = 700;
    for (const auto& [week, expected] : {std::pair(20, std::pair(500, 3)), std::pair(21, std::pair(702, 5))}) {
        g.GT = week;
        startturn::morale(game, 2);
        EXPECT_EQ(std::pair(rival.EMM, rival.EMPS), expected);
    }
}

}  // namespace
}  // namespace qv
