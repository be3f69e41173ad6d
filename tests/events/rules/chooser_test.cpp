#include "events/rules/chooser.h"

#include <gmock/gmock.h>

#include <set>

#include "event_fixture.h"

namespace qv::test {
namespace {

using endturn::checkevent;

using Setup = void (*)(EventGame&);

void asItIs(EventGame&) {}
void fill(EventGame& e) { e.me.U[1] += freeSpace(e.root.g, e.me); }
void warn(EventGame& e) { e.root.g.WE = WorldEvent{5}; }
void strike(EventGame& e) { e.me.EMMS = 40; }

TEST(Chooser, FollowsItsRulesDrawByDraw) {
    struct Case {
        const char* what;
        test::Setup setup;
        int prev;
        Draws draws;
        int card;
    };
    const Case cases[] = {
        {"a strike, even in week 2", [](EventGame& e) { e.me.EMMS = 99, e.root.g.GT = 2; }, 0, {}, 93},
        {"after a strike broke out", strike, 58, {}, card::None},
        {"after labor backed down", asItIs, 58, {{1, 100, 76}, {41, 55, 47}}, 47},
        {"week 6", [](EventGame& e) { e.root.g.GT = 6; }, 0, {}, card::None},
        {"after a neutral card", asItIs, 41, {}, card::None},
        {"after the last neutral card", asItIs, 55, {}, card::None},
        {"after a late follow-up", asItIs, 68, {}, card::None},
        {"after a settlement", asItIs, 93, {}, card::None},
        {"after the roll", asItIs, 67, {{1, 100, 75}}, card::None},
        {"free space, no luck", asItIs, 0, {{60, 100, 70}}, card::None},
        {"a bargain in week 7", [](EventGame& e) { e.root.g.GT = 7; }, 0, {{60, 100, 71}, {30, 100, 60}}, 7},
        {"a full store's good card", fill, 0, {{1, 100, 71}, {1, 100, 60}, {1, 15, 7}, {1, 15, 2}}, 2},
        {"a bad card", asItIs, 0, {{60, 100, 71}, {30, 100, 59}, {16, 31, 20}}, 20},
        {"underpaid staff", [](EventGame& e) { e.me.EMM = 500; }, 0, {{60, 100, 71}, {30, 100, 59}}, 16},
        {"the warned disaster", warn, 0, {{60, 100, 71}, {1, 90, 59}}, 36},
        {"a staff request", [](EventGame& e) { e.me.EMM = 349; }, 0, {{1, 100, 39}, {1, 4, 4}}, 54},
        {"morale 149", [](EventGame& e) { e.me.EMM = 149; }, 0, {{1, 100, 79}}, 16},
        {"morale 150", [](EventGame& e) { e.me.EMM = 150; }, 0, {{1, 100, 70}}, card::None},
        {"morale 249", [](EventGame& e) { e.me.EMM = 249; }, 0, {{1, 100, 69}}, 16},
        {"morale 250", [](EventGame& e) { e.me.EMM = 250; }, 0, {{1, 100, 60}}, card::None},
        {"low morale keeps its roll", [](EventGame& e) { e.me.EMM = 250; }, 0, {{1, 100, 71}, {30, 100, 60}}, 7},
        {"low morale and a warning",
         [](EventGame& e) { warn(e), e.me.EMM = 300; },
         0,
         {{1, 100, 60}, {50, 100, 71}, {1, 90, 1}},
         36},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EventGame e;
        c.setup(e);
        const SaveRoot before = e.root;
        e.expectDraws(c.draws);
        EXPECT_EQ(checkevent(e.game, c.prev), c.card);
        e.checkDraws();
        EXPECT_TRUE(e.root == before);
    }
}

// The cards of 1 to 31 and 41 to 55 that a store never gets.
std::set<int> cardsNeverDealt(EventGame& e) {
    std::set<int> never;
    for (int n = 1; n <= 55; ++n) {
        if (!card::isDisaster(n)) never.insert(n);
    }
    for (int week = 0; week < 5'000; ++week) {
        never.erase(checkevent(e.game, 0));
        never.erase(checkevent(e.game, card::Windfall));
    }
    return never;
}

TEST(Chooser, DealsOnlyCardsThatMakeSense) {
    EventGame open;
    fill(open);
    open.me.PUS = open.me.AD = open.me.EMPS = open.me.CMP = 5;
    open.me.LR = 3;
    open.me.INR = 1'000;
    open.me.ML = 75'000;
    open.me.EMM = 750;
    open.me.MNT = 2;
    open.me.CN = 0;
    EXPECT_THAT(cardsNeverDealt(open), testing::ElementsAre(7, 23, 31, 52));

    EventGame closed;
    fill(closed);
    closed.me.CMP = -20;
    closed.me.INR = 999;
    closed.me.LR = 15;
    closed.me.SR = 5;
    closed.me.CN = 2'000'001;
    closed.me.UP[3] = 1'001;
    closed.me.EMM = 751;
    closed.me.ML = 74'999;
    EXPECT_THAT(cardsNeverDealt(closed),
                testing::ElementsAre(1, 3, 4, 5, 6, 7, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 21, 22, 25, 29, 52));

    EventGame bare;
    bare.me.U.items = {2};
    bare.me.REP = 0;
    bare.me.SR = 1;
    bare.root.g.GT = 9;
    EXPECT_THAT(cardsNeverDealt(bare), testing::IsSupersetOf({19, 26, 27, 31, 51, 52}));
}

TEST(Chooser, OffersPermitsOnlyOnTheEasierLevels) {
    EventGame e;
    fill(e);
    e.me.CN = 0;
    e.root.g.LV = Level::Expert;
    // The level settles it, so the ranking's tie-breakers are not drawn.
    e.expectDraws({{1, 100, 71}, {1, 100, 60}, {1, 15, 9}, {1, 15, 8}});
    EXPECT_EQ(checkevent(e.game, 0), card::AdDeal);
    e.checkDraws();
}

}  // namespace
}  // namespace qv::test
