/*
 * Checks what a store pays in a week and what it pays in tax. payexpenses settles a computer
 * store's levels and pay scale from two draws, books each cost, adds interest and takes the total
 * from the cash; the player's levels are taken as they stand. The tests either compare the fields
 * changed in a resumed game or set all costs but one to zero. Sums that a computer store is let
 * off are booked in SPF, while the cost fields keep the full amounts.
 */
#include "core/rules/expenses.h"

#include "core/rules/rules_test.h"
#include "core/rules/weekly_costs.h"

namespace qv {
namespace {

using enum Level;
using test::Exactly;
using Expenses = test::RulesTest;

TEST_F(Expenses, ThePlayerPaysItsOwnLevelsInFull) {
    resume();
    // The costs are 191,100 + 128,800 + 203,000 + 65,800 + 561,000 = 1,149,700. Interest of 1,804
    // is added to the cash apart from them.
    EXPECT_THAT(changesBy(startturn::payexpenses, kPlayer), Exactly({{"p[1].SSL", 7},
                                                                     {"p[1].ADL", 9'100 * 7 * 3},
                                                                     {"p[1].IMGL", 2'300 * 7 * 8},
                                                                     {"p[1].PUSL", 2'900 * 7 * 10},
                                                                     {"p[1].MNTL", 4'700 * 7 * 2},
                                                                     {"p[1].EMPL", 1'650 * 68 * 5},
                                                                     {"p[1].INL", 0},
                                                                     {"p[1].IPL", 1'804},
                                                                     {"p[1].CN", 2'345'678 + 1'804 - 1'149'700}}));
    EXPECT_TRUE(dice.asked.empty());
}

TEST_F(Expenses, AComputerStoreJustBehindThePlayerChoosesItsLevelsAndPaysNineTenths) {
    resume({12, 1});
    // A level of 4 would buy the player cover this week. A computer store has it cleared and books
    // no premium.
    game.p[3].INA = 4;
    // The costs come to 383,100 in full. A tenth, 38,310, is waived and goes into SPF, and the
    // other 344,790 leaves the cash.
    EXPECT_THAT(changesBy(startturn::payexpenses, 3), Exactly({{"p[3].SSL", 3},
                                                               {"p[3].AD", 3},
                                                               {"p[3].ADL", 9'100 * 3 * 3},
                                                               {"p[3].IMG", 8},
                                                               {"p[3].IMGL", 2'300 * 3 * 8},
                                                               {"p[3].PUS", 5},
                                                               {"p[3].PUSL", 2'900 * 3 * 5},
                                                               {"p[3].MNTL", 4'700 * 3 * 5},
                                                               {"p[3].EMPS", 5},
                                                               {"p[3].EMP", 1'650 / 2},
                                                               {"p[3].EMPL", 825 * 32 * 5},
                                                               {"p[3].INA", 0},
                                                               {"p[3].INL", 0},
                                                               {"p[3].IPL", 2'084},
                                                               {"p[3].SPF", 1'512'224 + 38'310},
                                                               {"p[3].CN", 2'167'890 + 2'084 - 344'790}}));
}

TEST_F(Expenses, CoverIsBoughtOnceAWeekUpToTheChosenPremiumLevel) {
    struct Case {
        bool insured;
        int highestLevel;  // this week's is 3
        Money booked, paid;
    };
    // The premium is 3,300.25 x 7 x 3 = 69,305.25, rounded up to 69,306. It is bought when this
    // week's level 3 is no higher than INA. A store that is already insured keeps the 39,600 it
    // has booked and pays nothing more.
    const Case cases[] = {
        {false, 2, 0, 0}, {false, 3, 69'306, 69'306}, {false, 4, 69'306, 69'306}, {true, 4, 39'600, 0}};
    for (const Case& c : cases) {
        resume();
        // With no cash there is no interest, so the balance shows the costs and the premium alone.
        player.CN = 0;
        player.INR = 3'300.25;
        player.IN = c.insured;
        player.INA = c.highestLevel;
        startturn::payexpenses(game, kPlayer);
        EXPECT_EQ(std::tuple(player.IN, player.INL, player.CN),
                  std::tuple(c.booked > 0, c.booked, -1'149'700 - c.paid));
    }
}

TEST_F(Expenses, OnlyAStrikeSavesTheWages) {
    for (const auto& [morale, wages] : {std::pair(0, 561'000), {-150, 0}}) {
        resume();
        player.EMM = morale;
        startturn::payexpenses(game, kPlayer);
        EXPECT_EQ(player.EMPL, wages);
    }
}

TEST_F(Expenses, AChoiceOfLevelIsPricedAtTodaysSize) {
    resume();
    // The levels asked about differ from the player's own 3, 8, 10 and 2, so a price reckoned from
    // the stored level would fail here.
    EXPECT_EQ((std::array{advertisingCost(g, player, 6), imageCost(g, player, 2), publicServiceCost(g, player, 5),
                          maintenanceCost(g, player, 4)}),
              (std::array<Money, 4>{9'100 * 7 * 6, 2'300 * 7 * 2, 2'900 * 7 * 5, 4'700 * 7 * 4}));
}

TEST_F(Expenses, InterestRoundsDown) {
    // 1,000,000 x 5 / 5,200 is 961.5 and gives 961. Below zero, rounding down goes against the
    // store: a debt of 1 already costs 1.
    const std::tuple<Money, int, Money> cases[] = {{0, 5, 0},     {-1, 5, -1},   {-1'001, 5, -41},
                                                   {5'199, 1, 0}, {5'200, 3, 2}, {1e6, 5, 961}};
    for (const auto& [cash, rate, interest] : cases) EXPECT_EQ(weeklyInterest({.CN = cash, .SR = rate}), interest);
}

TEST_F(Expenses, AComputerStoreChoosesItsLevelsByReputationAndItsPayByMorale) {
    struct Case {
        std::array<int, 2> gauge;           // the ends of a band
        // The character at place n is the level that draw n brings: with a reputation of 350 to
        // 699, draws 1 to 5 give advertising level 3 and the rest give 6.
        std::array<std::string, 4> levels;  // for the draws from 1 to 20; X is 10
    };
    // clang-format off
    const Case cases[] = {
        //             advertising             image                   public service          pay
        {{  0,  349}, {"66666666666666666666", "8888888XXXXXXXXXXXXX", "5555XXXXXXXXXXXXXXXX", "55555555555555555555"}},
        {{350,  699}, {"33333666666666666666", "444888888XXXXXXXXXXX", "555555555XXXXXXXXXXX", "34444444455555555555"}},
        {{700,  849}, {"33333333366666666666", "44444448888888XXXXXX", "55555555555555XXXXXX", "33344444444444555555"}},
        {{850,  949}, {"22222223333333666666", "22444444444888888XXX", "11222222255555555XXX", "22233334444444555555"}},
        {{950, 1000}, {"22222222233333333666", "2222444444444488888X", "1111222222222255555X", "22223333344444444555"}},
    };
    // clang-format on
    const auto levelsAt = [&](int gauge) {
        const auto digit = [](int level) { return level == 10 ? "X" : std::to_string(level); };
        std::array<std::string, 4> levels;
        for (int draw = 1; draw <= 20; ++draw) {
            // Each call of payexpenses takes two draws. The first settles advertising, image and
            // public service together, the second settles the pay. So the first call below reads
            // the opening draw, and the second call reads the last.
            roll({draw, 1, 1, draw});
            rival = {.REP = gauge};
            startturn::payexpenses(game, 2);
            levels[0] += digit(rival.AD);
            levels[1] += digit(rival.IMG);
            levels[2] += digit(rival.PUS);
            rival = {.EMM = gauge};
            startturn::payexpenses(game, 2);
            levels[3] += digit(rival.EMPS);
        }
        return levels;
    };
    for (const Case& c : cases) {
        for (int gauge : c.gauge) EXPECT_EQ(levelsAt(gauge), c.levels) << gauge;
    }
}

TEST_F(Expenses, APoorerStoreInAHardGameOutpaysThePlayerOnHalfTheBase) {
    struct Case {
        Level level;
        Money cash, base;  // against the player's 100 and 1,501
        Money newBase;
        int scale;  // the player's is 1
    };
    // The halved base is half of the player's 1,501, rounded down to 750, and not half of the
    // store's own 1,400. The scale is then one above the player's. In Master a base below the
    // player's is raised to 1,501 instead, whatever the cash. A scale of 5 is simply what a draw
    // of 20 gives at morale 0.
    const Case cases[] = {
        {Intermediate, 99, 1'400, 1'400, 5}, {Expert, 99, 1'400, 750, 2},   {Expert, 100, 1'400, 1'400, 5},
        {Master, 99, 1'501, 750, 2},         {Master, 99, 1'500, 1'501, 2}, {Master, 100, 1'500, 1'501, 5},
    };
    for (const Case& c : cases) {
        restart(c.level, 1, {20, 20});
        player = {.CN = 100, .EMP = 1'501, .EMPS = 1};
        rival = {.CN = c.cash, .EMP = c.base};
        startturn::payexpenses(game, 2);
        EXPECT_EQ(std::pair(rival.EMP, rival.EMPS), std::pair(c.newBase, c.scale)) << c.cash << ' ' << c.base;
        // Both draws are made even where the player's scale then decides, so the dice stay in
        // step.
        EXPECT_EQ(dice.asked, test::Ranges(2, {1, 20}));
    }
}

TEST_F(Expenses, ALaggingStoreIsLetOffLateInAHardGame) {
    struct Case {
        Level level;
        int week;
        Money cash, waived, paid;
    };
    // The waived and the paid part are each rounded down, so they may add up to less than the 101
    // booked: half of it is 50 and 50, a tenth is 10 and 90.
    const Case cases[] = {
        {Master, 20, 0, 0, 101},  {Master, 21, 74, 101, 0},      {Master, 21, 75, 50, 50},  {Master, 21, 89, 50, 50},
        {Master, 21, 90, 10, 90}, {Master, 21, 99, 10, 90},      {Master, 21, 100, 0, 101}, {Expert, 21, 74, 25, 75},
        {Expert, 21, 75, 35, 65}, {Expert, 21, 84, 35, 65},      {Expert, 21, 85, 10, 90},  {Expert, 21, 94, 10, 90},
        {Expert, 21, 95, 0, 101}, {Intermediate, 21, 0, 0, 101},
    };
    for (const Case& c : cases) {
        restart(c.level, c.week);
        // With these bases and the wages at zero, the one cost left is 101 for maintenance. Cash
        // below 100 earns no whole dollar of interest that could blur the result.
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
    resume();
    EXPECT_THAT(changesBy(startturn::payTaxes, 4),
                Exactly({{"p[4].TXB", 3'278'901}, {"p[4].CN", 3'278'901 - 330'286}}));
    // The result is the tax, rounded down on either side of zero: 101,731.3 becomes 101,731, and
    // -30,886.4 becomes -30,887, which adds a dollar to the refund. TXB takes the cash as it was
    // before the tax.
    EXPECT_EQ(startturn::payTaxes(game, kPlayer), 101'731);  // 19 % of 535,428
    EXPECT_EQ(startturn::payTaxes(game, 3), -30'887);        // of -162,560
    EXPECT_EQ(game.p[3].CN, 2'167'890 + 30'887);
}

}  // namespace
}  // namespace qv
