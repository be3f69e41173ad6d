#include "events/rules/rival_news.h"

#include <gmock/gmock.h>

#include "event_fixture.h"

namespace qv::test {
namespace {

using testing::EndsWith;
using testing::HasSubstr;
using S = storeRecord;

constexpr int kZunk = 4;

TEST(RivalNews, TheChoiceSuitsTheWeekAndTheStore) {
    struct Case {
        int worldEvent;
        Change store;
        Draws draws;
        int item;
    };
    const Case cases[] = {
        {5, unchanged, {{1, 45, 2}}, 28},
        {10, unchanged, {{1, 45, 24}, {1, 10, 6}, {12, 23, 12}}, 12},
        {48, unchanged, {{1, 45, 32}, {1, 10, 5}, {33, 45, 42}}, 42},
        {48, [](S& s) { s.EMN = 3; }, {{1, 45, 32}, {1, 10, 5}, {33, 45, 42}, {1, 11, 5}}, 8},
        {48, unchanged, {{1, 45, 10}}, 6},
        {48, [](S& s) { s.TT = true; }, {{1, 45, 10}}, 10},
    };
    for (const Case& c : cases) {
        EventGame e;
        e.root.g.WE = WorldEvent{c.worldEvent};
        c.store(e.root.p[kZunk]);
        e.expectDraws(c.draws);
        EXPECT_EQ(chooseOpEvent(e.game, kZunk), c.item);
        e.checkDraws();
    }
}

TEST(RivalNews, AnItemStrikesOnlyItsStore) {
    struct Case {
        int item;
        Draws draws;
        std::string headline;
        Change change;
    };
    // clang-format off
    const Case cases[] = {
        {1, {{1, 5, 1}, {40, 50, 45}, {100, 150, 120}}, "Good News", [](S& s) { s.CN += 90'000, s.REP = 620; }},
        {2, {{1, 7, 1}, {40, 50, 40}}, "Good News", [](S& s) { s.CN += 80'000; }},
        {3, {{1, 3, 1}}, "Good News", [](S& s) { s.INR = 2'700; }},
        {4, {{1, 6, 1}, {100, 150, 100}}, "Good News", [](S& s) { s.REP = 600; }},
        {5, {{1, 5, 1}}, "Good Deal", [](S& s) { s.CN -= 2'000, s.ADL += 40'000; }},
        {6, {{1, 5, 1}, {10, 20, 10}}, "Good Deal", [](S& s) { s.CN -= 20'000, s.PMT = 1; }},
        {7, {{1, 7, 1}}, "Good News", [](S& s) { s.LR = 3; }},
        {8, {{1, 5, 1}}, "Good News", [](S& s) { s.SR = 5; }},
        {9, {{1, 6, 1}}, "Good News", [](S& s) { s.EMM = 900, s.REP = 700; }},
        {10, {}, "Great Deal", [](S& s) { s.CN += 1'120, s.U.items = {4, 1, 3}; }},
        {11, {{1, 5, 1}}, "Good News", [](S& s) { s.ML = 250'000; }},
        {12, {{1, 5, 1}}, "Bad News", [](S& s) { s.LR = 5; }},
        {13, {{1, 5, 1}}, "Bad News", [](S& s) { s.SR = 3; }},
        {14, {{1, 6, 1}}, "Bad News", [](S& s) { s.INR = 3'300; }},
        {15, {{1, 7, 1}}, "Bad News", [](S& s) { s.EMM = 350; }},
        {16, {{1, 6, 1}}, "Bad News", [](S& s) { s.EMM = 350; }},
        {17, {{1, 7, 1}, {200, 450, 200}, {1, 10, 5}}, "Bad News", [](S& s) { s.CN -= 40'000; }},
        {17, {{1, 7, 1}, {200, 450, 200}, {1, 10, 6}}, "Bad News", unchanged},
        {18, {{1, 4, 1}}, "Bad News", unchanged},
        {19, {{1, 5, 1}}, "Bad News", unchanged},
        {20, {{1, 4, 1}, {100, 300, 100}, {1, 10, 5}}, "Bad News", [](S& s) { s.CN -= 20'000; }},
        {21, {{1, 10, 5}, {250, 750, 250}, {1, 10, 5}}, "Bad News", [](S& s) { s.REP = 175; }},
        {21, {{1, 10, 6}, {250, 750, 250}}, "Good News", unchanged},
        {22, {{1, 10, 1}, {250, 750, 250}, {1, 10, 4}}, "Bad News", [](S& s) { s.CN -= 50'000, s.REP = 425; }},
        {23, {{1, 5, 1}}, "Bad News", [](S& s) { s.REP = 150; }},
        {24, {{250, 500, 250}, {1, 10, 5}}, "Bad News", unchanged},
        {32, {{250, 500, 250}, {1, 10, 4}}, "Bad News", [](S& s) { s.CN -= 50'000; }},
        {33, {{1, 5, 1}, {200, 300, 200}}, "Donation", [](S& s) { s.CN -= 40'000, s.REP = 650; }},
        {34, {{1, 4, 1}}, "Good News", [](S& s) { s.REP = 650; }},
        {35, {{1, 12, 6}, {100, 300, 100}}, "Bad News", [](S& s) { s.REP = 300; }},
        {35, {{1, 12, 7}, {100, 300, 100}}, "Good News", [](S& s) { s.CN -= 20'000, s.REP = 650; }},
        {35, {{1, 12, 8}, {100, 300, 100}}, "Donation", [](S& s) { s.CN -= 20'000, s.REP = 650; }},
        {36, {{1, 9, 1}, {100, 300, 100}}, "Spends $$$", [](S& s) { s.CN -= 20'000, s.EMM = 850; }},
        {37, {{1, 10, 5}, {50, 300, 50}}, "Good Deed", [](S& s) { s.CN -= 10'000, s.EMM = 900; }},
        {37, {{1, 10, 6}, {50, 300, 50}}, "Bad News", [](S& s) { s.EMM = 550; }},
        {38, {{200, 300, 200}, {1, 15, 1}, {1, 10, 6}}, "Spends $$$", [](S& s) { s.CN -= 40'000, s.EMM = 800; }},
        {38, {{200, 300, 200}, {1, 15, 1}, {1, 10, 5}}, "Bad News", [](S& s) { s.EMM = 600; }},
        {39, {{1, 12, 6}}, "Loses Money", [](S& s) { s.CN = 0; }},
        {39, {{1, 12, 7}}, "Gets Lucky", [](S& s) { s.CN = 200'000; }},
        {40, {{100, 250, 100}}, "Good Deed", [](S& s) { s.CN -= 20'000, s.REP = 650; }},
        {41, {{1, 12, 6}, {200, 500, 200}}, "Nice Deed", [](S& s) { s.CN -= 40'000; }},
        {41, {{1, 12, 7}, {200, 500, 200}}, "Good News", [](S& s) { s.CN += 60'000; }},
        {42, {{250, 500, 250}}, "Gets Robots", [](S& s) { s.CN -= 50'000, s.EMN = 8, s.EMM = 550; }},
        {43, {{1, 10, 5}, {300, 500, 300}}, "Gets Permit", [](S& s) { s.CN -= 60'000, s.PMT = 1; }},
        {43, {{1, 10, 6}, {300, 500, 300}}, "Bad News", [](S& s) { s.CN -= 60'000, s.REP = 200; }},
        {44, {{200, 400, 200}}, "Good News", [](S& s) { s.CN -= 40'000, s.EMM = 900; }},
        {45, {{1, 5, 1}, {100, 300, 100}}, "Being Nice", [](S& s) { s.CN -= 20'000; }},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "item " << c.item << ", row " << &c - cases);
        EventGame e;
        SaveRoot expected = e.root;
        c.change(expected.p[kZunk]);
        e.expectDraws(c.draws);
        EXPECT_EQ(applyOpEvent(e.game, kZunk, c.item).opTitle, "Zunk: " + c.headline);
        e.checkDraws();
        EXPECT_TRUE(e.root == expected);
    }
}

TEST(RivalNews, RatesStopAtTheirLimits) {
    EventGame e;
    storeRecord& rival = e.root.p[kZunk];
    const auto afterTwenty = [&](int item) {
        for (int times = 0; times < 20; ++times) applyOpEvent(e.game, kZunk, item);
        return rival;
    };
    EXPECT_EQ(afterTwenty(news::LowerLoanRate).LR, 1);
    EXPECT_EQ(afterTwenty(news::HigherLoanRate).LR, 15);
    EXPECT_EQ(afterTwenty(news::HigherSavingsRate).SR, 5);
    EXPECT_EQ(afterTwenty(news::LowerSavingsRate).SR, 3);
}

TEST(RivalNews, TheTextShowsTheAmountTheCoverAndItsOwner) {
    EventGame e;
    const auto text = [&](int op, int item, const std::vector<int>& dice) {
        e.dice.load(dice);
        return applyOpEvent(e.game, op, item).opText;
    };
    EXPECT_THAT(text(kZunk, news::Beggar, {7, 200}), HasSubstr("$60,000"));
    EXPECT_THAT(text(3, news::Vandalism, {1, 100, 6}), EndsWith(" Siggy has insurance."));
    EXPECT_THAT(text(kZunk, news::Vandalism, {1, 100, 6}), EndsWith(" Zunk has insurance."));
    EXPECT_THAT(text(kZunk, news::Vandalism, {1, 100, 5}), EndsWith(" the sign."));
    EXPECT_THAT(text(2, news::Repairs, {1, 200, 6}), EndsWith("$40,000. Cass's insurance pays for it."));
}

}  // namespace
}  // namespace qv::test
