#include "core/rules/expenses.h"

#include "core/rules/rules_test.h"
#include "core/rules/weekly_costs.h"

namespace qv {
namespace {

using enum Level;
using Expenses = test::RulesTest;

TEST_F(Expenses, ThePlayerPaysItsOwnLevelsInFull) {
    restart(Master, 30);
    player.SS = 2;
    player.CN = -1'001;
    player.INR = 3'300.25;
    player.INA = player.INC = 3;
    startturn::payexpenses(game, kPlayer);

    EXPECT_EQ(std::tuple(player.ADL, player.IMGL, player.PUSL, player.MNTL, player.EMPL, player.IPL, player.INL),
              std::tuple(40'000, 20'000, 10'000, 30'000, 45'000, -41, 19'802));
    EXPECT_EQ(player.CN, -1'001 - 145'000 - 41 - 19'802);
    EXPECT_TRUE(dice.asked.empty());

    // Cover is bought once a week, and a strike costs no wages.
    player.CN = 0;
    player.EMM = -150;
    startturn::payexpenses(game, kPlayer);
    EXPECT_EQ(std::pair(player.CN, player.INL), std::pair(-100'000.0, 19'802.0));
}

TEST_F(Expenses, InterestRoundsDown) {
    const std::tuple<Money, int, Money> cases[] = {{0, 5, 0}, {-1, 5, -1}, {5'199, 1, 0}, {5'200, 3, 2}, {1e6, 5, 961}};
    for (const auto& [cash, rate, interest] : cases) EXPECT_EQ(weeklyInterest({.CN = cash, .SR = rate}), interest);
}

TEST_F(Expenses, AComputerStoreChoosesItsLevelsByReputationAndMorale) {
    struct Case {
        int gauges, draw;
        std::array<int, 4> levels;
    };
    const Case cases[] = {
        {349, 4, {6, 8, 5, 5}},  {350, 1, {3, 4, 5, 3}},  {699, 9, {6, 8, 5, 4}},
        {700, 14, {6, 8, 5, 4}}, {850, 2, {2, 2, 1, 2}},  {949, 9, {3, 4, 2, 4}},
        {950, 9, {2, 4, 2, 3}},  {950, 19, {6, 8, 5, 5}}, {1000, 20, {6, 10, 10, 5}},
    };
    for (const Case& c : cases) {
        restart(Beginner, 1, {c.draw, c.draw});
        rival.REP = rival.EMM = c.gauges;
        startturn::payexpenses(game, 2);
        EXPECT_EQ((std::array{rival.AD, rival.IMG, rival.PUS, rival.EMPS}), c.levels) << c.gauges << ' ' << c.draw;
    }
}

TEST_F(Expenses, APoorerMasterStoreOutpaysThePlayerOnAnAlternatingBase) {
    restart(Master, 1);
    player.EMP = rival.EMP = 1'501;
    player.CN = 1e6;
    for (Money base : {750, 1'501, 750}) {
        startturn::payexpenses(game, 2);
        EXPECT_EQ(std::pair(rival.EMP, rival.EMPS), std::pair(base, 4));
    }
    EXPECT_EQ(dice.asked, test::Ranges(6, {1, 20}));
}

TEST_F(Expenses, ALaggingStoreIsLetOffLateInAHardGame) {
    struct Case {
        Level level;
        int week;
        Money cash, waived, paid;
    };
    const Case cases[] = {
        {Master, 20, 0, 0, 101},   {Master, 21, 74, 101, 0},      {Master, 21, 75, 50, 50}, {Master, 21, 99, 10, 90},
        {Master, 21, 100, 0, 101}, {Expert, 21, 74, 25, 75},      {Expert, 21, 84, 35, 65}, {Expert, 21, 94, 10, 90},
        {Expert, 21, 95, 0, 101},  {Intermediate, 21, 0, 0, 101},
    };
    for (const Case& c : cases) {
        restart(c.level, c.week);
        g.ADB = g.IMB = g.PUB = rival.EMN = 0;
        g.MNTB = 101;
        rival.MNT = 1;
        player.CN = 100;
        rival.CN = c.cash;
        startturn::payexpenses(game, 2);
        EXPECT_EQ(std::tuple(rival.SPF, c.cash - rival.CN, rival.MNTL), std::tuple(c.waived, c.paid, 101)) << c.cash;
    }
}

TEST_F(Expenses, TaxIsOnTheGainAndRefundedOnALoss) {
    player.TXB = 1'000;
    player.CN = 2'004;
    EXPECT_EQ(startturn::payTaxes(game, kPlayer), 200);
    EXPECT_EQ(std::pair(player.TXB, player.CN), std::pair(2'004.0, 1'804.0));
    player.CN = 1'803;
    EXPECT_EQ(startturn::payTaxes(game, kPlayer), -41);
    EXPECT_EQ(player.CN, 1'844);
}

}  // namespace
}  // namespace qv
