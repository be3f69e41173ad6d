#include <gmock/gmock.h>

#include "event_fixture.h"
#include "events/rules/follow_up.h"

namespace qv::test {
namespace {

using testing::HasSubstr;
using enum Answer;
using S = storeRecord;

eventCard show(EventGame& e, int n) { return endturn::showevent(e.game, e.temp, n).value(); }

// Shows card n and gives the answers to it and to its follow-ups. Tells which cards followed.
std::vector<int> play(EventGame& e, int n, const std::vector<Answer>& answers) {
    std::vector<int> followUps;
    for (const Answer answer : answers) {
        const eventCard shown = show(e, n);
        EXPECT_EQ(shown.isInfo(), answer == OK) << "card " << n;
        n = answerCard(e.game, e.temp, n, shown, answer);
        if (n != card::None) followUps.push_back(n);
    }
    return followUps;
}

struct Chain {
    int card;
    std::vector<Answer> answers;
    Draws draws;
    std::vector<int> followUps;
    Change change;
};

void checkChains(bool insured, const std::vector<Chain>& chains) {
    for (const Chain& chain : chains) {
        SCOPED_TRACE(testing::Message() << "card " << chain.card << ", row " << &chain - chains.data());
        EventGame e;
        e.me.IN = insured;
        SaveRoot expected = e.root;
        chain.change(expected.p[kPlayer]);
        e.expectDraws(chain.draws);
        EXPECT_EQ(play(e, chain.card, chain.answers), chain.followUps);
        e.checkDraws();
        EXPECT_TRUE(e.root == expected) << "cash " << e.me.CN << ", reputation " << e.me.REP << ", morale " << e.me.EMM;
    }
}

// clang-format off
TEST(Cards, GoodEvents) {
    checkChains(false, {
        {1, {OK}, {{1, 5, 1}, {40, 50, 45}, {100, 150, 120}}, {}, [](S& s) { s.CN += 90'000, s.REP = 620; }},
        {2, {OK}, {{1, 7, 7}, {40, 50, 40}}, {}, [](S& s) { s.CN += 80'000; }},
        {3, {OK}, {{1, 6, 1}, {200, 300, 250}}, {}, [](S& s) { s.CN += 50'000; }},
        {4, {OK}, {{1, 6, 1}, {1, 3, 2}}, {}, [](S& s) { s.CMP = 4; }},
        {5, {OK}, {{1, 5, 1}}, {}, [](S& s) { s.INR = 2'700; }},
        {6, {OK}, {{1, 6, 1}, {100, 150, 150}}, {}, [](S& s) { s.REP = 650; }},
        {7, {Yes}, {{1, 7, 1}, {1, 5, 3}, {30, 50, 35}}, {}, [](S& s) { s.CN -= 1'500, s.U[35] = 100, s.COG[35] = 15; }},
        {7, {No}, {{1, 7, 1}, {1, 5, 3}, {30, 50, 35}}, {}, unchanged},
        {8, {Yes}, {{1, 5, 1}}, {}, [](S& s) { s.CN -= 2'000, s.ADL += 40'000; }},
        {9, {Yes}, {{1, 5, 1}, {10, 20, 15}}, {}, [](S& s) { s.CN -= 30'000, s.PMT = 1; }},
        {10, {OK}, {{1, 7, 1}}, {}, [](S& s) { s.LR = 3; }},
        {11, {OK}, {{1, 5, 1}}, {}, [](S& s) { s.SR = 5; }},
        {12, {OK}, {{1, 5, 1}, {10, 50, 25}}, {}, [](S& s) { s.DBL = 25; }},
        {13, {OK}, {{1, 6, 1}}, {}, [](S& s) { s.EMM = 900, s.REP = 700; }},
        {14, {Yes}, {}, {}, [](S& s) { s.CN += 1'120, s.U.items = {4, 1, 3}; }},
        {15, {OK}, {{1, 5, 1}}, {}, [](S& s) { s.ML = 250'000; }},
    });
}

TEST(Cards, BadEventsWithoutInsurance) {
    checkChains(false, {
        {16, {Yes}, {{1, 9, 1}, {1, 50, 25}}, {}, [](S& s) { s.EMP = 1'875, s.EMM = 950; }},
        {16, {No, OK}, {{1, 9, 1}, {1, 50, 25}, {1, 100, 40}, {100, 200, 150}}, {58}, [](S& s) { s.EMM = 500, s.EMMS = 150; }},
        {17, {OK}, {{1, 6, 1}}, {}, [](S& s) { s.ML = 150'000; }},
        {18, {OK}, {{1, 5, 1}}, {}, [](S& s) { s.LR = 5; }},
        {19, {OK}, {{1, 5, 1}}, {}, [](S& s) { s.SR = 3; }},
        {20, {OK}, {{1, 6, 1}}, {}, [](S& s) { s.INR = 3'300; }},  // exactly, or the premium would round up to 3,301
        {21, {OK}, {{1, 8, 1}, {1, 3, 3}}, {}, [](S& s) { s.CMP = 9; }},
        {22, {OK}, {{500, 1000, 1000}, {1, 7, 1}}, {}, [](S& s) { s.CN = -100'000; }},
        {23, {OK}, {{1, 7, 1}}, {}, [](S& s) { s.EMM = 350; }},
        {24, {OK}, {{1, 6, 1}}, {}, [](S& s) { s.EMM = 350; }},
        {25, {OK}, {{200, 500, 200}, {1, 7, 1}}, {}, [](S& s) { s.CN -= 40'000; }},
        {26, {OK}, {{1, 4, 1}}, {}, [](S& s) { s.U.items = {6, 1, 4}; }},
        {27, {OK}, {{1, 5, 1}}, {}, [](S& s) { s.U.items = {5, 1, 3}; }},
        {28, {OK}, {{100, 300, 100}, {1, 4, 1}}, {}, [](S& s) { s.CN -= 20'000; }},
        {29, {No}, {{250, 1000, 250}, {1, 5, 1}}, {}, [](S& s) { s.CN -= 50'000, s.REP = 75; }},
        {29, {Yes, OK}, {{250, 1000, 250}, {1, 5, 1}, {1, 100, 51}}, {59}, unchanged},
        {29, {Yes, OK}, {{250, 1000, 250}, {1, 5, 1}, {1, 100, 50}}, {59}, [](S& s) { s.CN -= 150'000, s.REP = 175; }},
        {30, {No}, {{250, 1000, 250}, {1, 5, 1}}, {}, [](S& s) { s.CN -= 50'000, s.REP = 475, s.EMM = 665; }},
        {30, {Yes, OK}, {{250, 1000, 250}, {1, 5, 1}, {1, 100, 61}}, {60}, unchanged},
        {30, {Yes, OK}, {{250, 1000, 250}, {1, 5, 1}, {1, 100, 60}}, {60}, [](S& s) { s.CN = 0, s.REP = 425, s.EMM = 595; }},
        {31, {OK}, {{1, 5, 1}}, {}, [](S& s) { s.REP = 150; }},
        {32, {OK}, {{250, 500, 300}}, {}, [](S& s) { s.CN -= 60'000; }},
        {36, {OK}, {{250, 500, 500}}, {}, [](S& s) { s.CN = 0; }},
        {37, {OK}, {{100, 350, 100}}, {}, [](S& s) { s.CN -= 20'000; }},
    });
}

TEST(Cards, RequestsAndDealsWithoutInsurance) {
    checkChains(false, {
        {41, {Yes, OK}, {{200, 300, 200}, {1, 5, 1}, {1, 3, 1}}, {61}, [](S& s) { s.CN -= 40'000, s.REP = 650; }},
        {41, {No}, {{200, 300, 200}, {1, 5, 1}}, {}, unchanged},
        {42, {Yes, OK}, {{1, 4, 1}}, {62}, [](S& s) { s.REP = 650; }},
        {43, {Yes, OK}, {{100, 350, 100}, {1, 6, 1}}, {63}, [](S& s) { s.CN -= 20'000, s.REP = 650; }},
        {43, {No, OK}, {{100, 350, 100}, {1, 6, 1}}, {63}, [](S& s) { s.REP = 300; }},
        {44, {Yes, OK}, {{100, 300, 100}, {1, 9, 1}}, {64}, [](S& s) { s.CN -= 20'000, s.EMM = 850; }},
        {45, {Yes, OK}, {{50, 300, 50}, {1, 5, 1}}, {65}, [](S& s) { s.CN -= 10'000, s.EMM = 900; }},
        {45, {No, OK}, {{50, 300, 50}, {1, 5, 1}}, {65}, [](S& s) { s.EMM = 550; }},
        {46, {Yes, OK}, {{200, 300, 200}, {1, 15, 1}}, {66}, [](S& s) { s.CN -= 40'000, s.EMM = 800; }},
        {46, {No}, {{200, 300, 200}, {1, 15, 1}}, {}, [](S& s) { s.EMM = 600; }},
        {47, {Yes, No}, {{1, 6, 1}, {1, 50, 26}}, {67}, [](S& s) { s.CN = 200'000; }},
        {47, {Yes, Yes, OK}, {{1, 6, 1}, {1, 50, 26}}, {67, 68}, [](S& s) { s.CN = 0; }},
        {47, {Yes, OK}, {{1, 6, 1}, {1, 50, 25}}, {67}, [](S& s) { s.CN = 0; }},
        {48, {Yes, OK}, {{100, 250, 100}}, {69}, [](S& s) { s.CN -= 20'000, s.REP = 650; }},
        {49, {Yes}, {{200, 500, 200}, {1, 6, 1}, {1, 50, 15}}, {}, [](S& s) { s.CN -= 40'000; }},
        {49, {Yes, OK}, {{200, 500, 200}, {1, 6, 1}, {1, 50, 16}}, {70}, [](S& s) { s.CN += 20'000; }},
        {50, {Yes, OK}, {{250, 500, 250}}, {71}, [](S& s) { s.CN -= 50'000, s.EMN = 8, s.EMM = 550; }},
        {51, {Yes}, {{1, 90, 60}}, {}, [](S& s) { s.CN += 1.2 * 1'021, s.U.items = {4, 1, 2}; }},
        {51, {Yes, OK}, {{1, 90, 61}}, {72}, [](S& s) { s.CN -= 306, s.REP = 150, s.U.items = {4, 1, 2}; }},
        {52, {Yes}, {{30, 50, 35}, {1, 100, 60}}, {}, [](S& s) { s.CN -= 930, s.U[35] = 186, s.COG[35] = 5; }},
        {52, {Yes, OK}, {{30, 50, 35}, {1, 100, 61}, {300, 500, 300}}, {73}, [](S& s) { s.CN -= 60'930, s.REP = 150; }},
        {53, {Yes}, {{300, 500, 300}, {1, 5, 1}, {1, 50, 20}}, {}, [](S& s) { s.CN -= 60'000, s.PMT = 1; }},
        {53, {Yes, OK}, {{300, 500, 300}, {1, 5, 1}, {1, 50, 21}}, {74}, [](S& s) { s.CN -= 60'000, s.REP = 200; }},
        {54, {Yes, OK}, {{200, 400, 200}, {1, 4, 1}}, {75}, [](S& s) { s.CN -= 40'000, s.EMM = 900; }},
        {55, {Yes}, {{100, 300, 100}, {1, 5, 1}}, {}, [](S& s) { s.CN -= 20'000; }},
    });
}

TEST(Cards, InsuranceCoversAccidentsAndLostBetsButNoCrimes) {
    checkChains(true, {
        {22, {OK, OK}, {{500, 1000, 500}, {1, 7, 1}}, {56}, unchanged},
        {25, {OK, OK}, {{200, 500, 200}, {1, 7, 1}}, {56}, unchanged},
        {26, {OK, OK}, {{1, 4, 1}}, {56}, unchanged},
        {27, {OK, OK}, {{1, 5, 1}}, {56}, unchanged},
        {28, {OK, OK}, {{100, 300, 100}, {1, 4, 1}}, {56}, unchanged},
        {29, {No, OK}, {{250, 1000, 250}, {1, 5, 1}}, {56}, [](S& s) { s.REP = 75; }},
        {29, {Yes, OK}, {{250, 1000, 250}, {1, 5, 1}, {1, 100, 51}}, {59}, unchanged},
        {29, {Yes, OK, OK}, {{250, 1000, 250}, {1, 5, 1}, {1, 100, 50}}, {59, 56}, [](S& s) { s.REP = 175; }},
        {30, {Yes, OK, OK}, {{250, 1000, 250}, {1, 5, 1}, {1, 100, 1}}, {60, 56}, [](S& s) { s.REP = 425, s.EMM = 595; }},
        {31, {OK}, {{1, 5, 1}}, {}, [](S& s) { s.REP = 150; }},
        {40, {OK, OK}, {{100, 350, 100}}, {56}, unchanged},
        {47, {Yes, OK, OK}, {{1, 6, 1}, {1, 50, 25}}, {67, 56}, unchanged},
        {47, {Yes, Yes, OK, OK}, {{1, 6, 1}, {1, 50, 26}}, {67, 68, 57}, [](S& s) { s.CN = 0; }},
        {72, {OK, OK}, {}, {57}, [](S& s) { s.REP = 150; }},
        {73, {OK, OK}, {{300, 500, 300}}, {57}, [](S& s) { s.CN -= 60'000, s.REP = 150; }},
        {53, {Yes, OK, OK}, {{300, 500, 300}, {1, 5, 1}, {1, 50, 21}}, {74, 57}, [](S& s) { s.CN -= 60'000, s.REP = 200; }},
    });
}
// clang-format on

TEST(Cards, AStrikeEndsBySettlementOrByWaitingItOut) {
    for (const bool settle : {true, false}) {
        EventGame e;
        e.me.EMPL = 45'000;
        e.dice.load({1, 10, 41, 150, 50});
        play(e, card::StrikeThreat, {No, OK});
        EXPECT_EQ(std::tuple(e.me.EMM, e.me.EMMS, e.me.EMPL), std::tuple(-150, 50, 0));

        e.dice.load({10, 50, 110, 99});
        EXPECT_EQ(play(e, card::StrikeSettlement, {No, OK}), std::vector<int>{card::StrikeStandoff});
        EXPECT_TRUE(e.me.onStrike());
        EXPECT_EQ(e.me.CN, 100'000);

        if (settle) {
            e.dice.load({50, 100});
            play(e, card::StrikeSettlement, {Yes});
            EXPECT_EQ(std::tuple(e.me.EMM, e.me.EMP, e.me.EMPL, e.me.CN), std::tuple(850, 2'250, 67'500, 32'500));
        } else {
            e.dice.load({50, 51, 100});
            play(e, card::StrikeSettlement, {No, OK});
            EXPECT_EQ(std::tuple(e.me.EMM, e.me.EMP, e.me.EMPL, e.me.CN), std::tuple(0, 1'500, 45'000, 55'000));
        }
        EXPECT_FALSE(e.me.onStrike());
    }
}

TEST(Cards, TheTextFollowsTheStore) {
    struct Case {
        int card;
        Change before;
        std::vector<int> dice;
        const char* says;
    };
    const Case cases[] = {
        {4, unchanged, {1, 1}, " 1 week."},
        {21, unchanged, {1, 3}, " 3 weeks."},
        {7, [](S& s) { s.U[1] += 185; }, {1, 2, 35}, "one unit of Cloud Coloring for $10"},
        {7, [](S& s) { s.U[1] += 86; }, {1, 1, 35}, "80 units"},
        {7, [](S& s) { s.SS = 6; }, {1, 1, 35}, "120 units"},
        {7, [](S& s) { s.U[1] += 146; }, {1, 1, 35}, "40 units"},
        {12, [](S& s) { s.AB = 40'000; }, {}, "doubled your bid in the auction to $80,000.  If you win"},
        {13, [](S& s) { s.EMM = 599; }, {}, "morale is rising."},
        {13, [](S& s) { s.EMM = 600; }, {}, "morale is high."},
        {15, unchanged, {}, "$250,000"},
        {23, [](S& s) { s.EMM = 344; }, {}, "to 0%."},
        {24, [](S& s) { s.EMM = 345; }, {}, "by 35%."},
        {31, [](S& s) { s.REP = 349; }, {}, "hits rock bottom"},
        {31, [](S& s) { s.REP = 350; }, {}, "falls 35%"},
        {51, unchanged, {}, "$1,225.2 "},
        {52, [](S& s) { s.U[1] += 185; }, {35}, "one piece of Cloud Coloring for $5"},
        {85, unchanged, {}, "Belly Puffs"},
    };
    for (const Case& c : cases) {
        EventGame e;
        c.before(e.me);
        e.dice.load(c.dice);
        EXPECT_THAT(show(e, c.card).cardText, HasSubstr(c.says)) << "card " << c.card;
    }
}

TEST(Cards, AFollowUpKnowsWhatWentBefore) {
    EventGame e;
    show(e, card::Burglary);
    EXPECT_THAT(show(e, card::Insured).cardText, HasSubstr("merchandise"));
    show(e, card::Fire);
    EXPECT_THAT(show(e, card::Insured).cardText, HasSubstr("whole cost"));
    show(e, card::SupremosBill).onNo();
    EXPECT_EQ(show(e, card::SupremosReply).cardTitle, "Criticizes");
    show(e, card::SickEmployee).onYes();
    EXPECT_EQ(show(e, card::SickEmployeeReply).cardTitle, "Smart Move");
}

TEST(Cards, OnlyAwardsAndGoodPressLiftTheReputationPast1000) {
    EventGame e;
    e.me.REP = 950;
    e.dice.load({1, 40, 150});
    show(e, card::Award);
    EXPECT_EQ(e.me.REP, 1'100);
    show(e, card::JobsAppeal).onYes();
    EXPECT_EQ(e.me.REP, 1'000);
}

TEST(Cards, ASecondProductDrawIsRepeatedWhenDemandIsTooLow) {
    EventGame e;
    e.root.g.PD.PD[35] = 185;
    e.expectDraws({{30, 50, 30}, {30, 50, 35}, {30, 50, 35}});
    show(e, card::PettyThief);
    e.checkDraws();
}

TEST(Cards, AnyProductWillDoWhileNoDearOneIsOnTheMarket) {
    EventGame e;
    e.root.g.PD.FS[35] = ProductMarket::kNotYet;
    e.expectDraws({{1, 7, 1}, {1, 5, 1}, {1, 50, 40}, {1, 50, 2}, {1, 50, 3}});
    EXPECT_EQ(show(e, card::Bargain).extra, 2);
    show(e, card::PettyThief).onYes();
    EXPECT_EQ(e.temp, 3);
    e.checkDraws();
}

TEST(Cards, NewsAndNumbersWithoutACardChangeNothing) {
    EventGame e;
    const SaveRoot before = e.root;
    for (const int n : {-333, 0, 95}) EXPECT_FALSE(endturn::showevent(e.game, e.temp, n));
    for (int n = card::TornadoWarning; n <= card::TaxCut; ++n) EXPECT_EQ(show(e, n).cardSound, Sound::news);
    EXPECT_TRUE(e.root == before);
    EXPECT_TRUE(e.dice.asked.empty());
}

}  // namespace
}  // namespace qv::test
