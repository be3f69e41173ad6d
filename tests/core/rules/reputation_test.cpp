#include "core/rules/reputation.h"

#include "core/rules/rules_test.h"

namespace qv {
namespace {

using enum Level;
using Reputation = test::RulesTest;

TEST_F(Reputation, FollowsTheLevelsAndTheStock) {
    struct Case {
        int store, image, service, maintenance, units, defects, change;
    };
    const Case cases[] = {
        {1, 4, 2, 3, 0, 0, -14}, {2, 4, 2, 3, 0, 0, 0},    {1, 1, 0, 1, 0, 0, -42}, {2, 2, 1, 2, 0, 0, -28},
        {2, 8, 5, 4, 0, 0, 27},  {1, 10, 10, 5, 0, 0, 54}, {2, 4, 2, 3, 9, 10, -2}, {2, 4, 2, 3, 10, 100, 2},
    };
    for (const Case& c : cases) {
        storeRecord& store = game.p[c.store];
        store = {.IMG = c.image, .PUS = c.service, .MNT = c.maintenance};
        store.U[7] = c.units;
        market.PQ[7] = c.defects;
        startturn::reputation(game, c.store);
        EXPECT_EQ(store.REP - 500, c.change);
    }
}

TEST_F(Reputation, ALaggingComputerStoreCatchesUpAfterWeek15) {
    const std::tuple<Level, int, Money, bool> cases[] = {
        {Expert, 15, 0, false}, {Expert, 16, 99, true}, {Beginner, 16, 80, false}, {Beginner, 16, 79, true}};
    for (const auto& [level, week, cash, catchesUp] : cases) {
        restart(level, week);
        player = {.CN = 100, .MNT = 5, .REP = 1000};
        rival = {.CN = cash, .REP = 960};
        startturn::reputation(game, 2);
        EXPECT_EQ(std::pair(rival.REP, rival.MNT), catchesUp ? std::pair(1000, 5) : std::pair(960, 3));
    }
}

TEST_F(Reputation, MovesWithTheShareOfAllAdvertising) {
    const auto after = [&](const PerStore<Money>& spent) {
        restart(Beginner, 1, {4, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2});
        for (int i : kStores) game.p[i].ADL = spent[i];
        startturn::adEffect(game);
        std::vector<int> changes;
        for (const storeRecord& store : game.p) changes.push_back(store.REP - 500);
        return changes;
    };
    EXPECT_THAT(after({}), testing::ElementsAre(3, 0, 0, 0, 0, -1));
    EXPECT_THAT(after({{4, 5, 10, 20, 25, 36}}), testing::ElementsAre(-3, -4, -2, 2, 4, 5));
}

}  // namespace
}  // namespace qv
