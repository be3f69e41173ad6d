/*
 * Plays event cards with fixed dice and compares what they say with what they book. A card is
 * shown by its number, which makes its draws and may already change the store; the answer then
 * leads to the next card or to None, with temp passed along from card to card. A table of stories
 * gives the draws, the figures named and the change to the player's record. It is run without
 * insurance and with it, and also serves as the list of cards covered. The other tests check
 * single cards for wording, picture, sound, limits and choice of product.
 */
#include <gmock/gmock.h>

#include <set>

#include "core/rules/week_start.h"
#include "event_fixture.h"
#include "events/rules/follow_up.h"

namespace qv::test {
namespace {

using testing::HasSubstr;
using enum Answer;
using enum card::Number;
using S = storeRecord;

// Throws if the number has no card. This is no mere lookup: a card that only informs, such as
// LowerPremium, books its effect here, so showing it twice would book it twice.
eventCard show(EventGame& e, int n) { return endturn::showevent(e.game, e.temp, n).value(); }

struct Step {
    int card;
    Answer answer;
};
using Steps = std::vector<Step>;

// Shows and answers the cards. Each must lead to the next, and the last to `then`. Gives all that they said.
std::string play(EventGame& e, const Steps& steps, int then = None) {
    std::string said;
    // The card that the last answer led to. It starts at the first step, so the first comparison
    // holds by itself.
    int n = steps.front().card;
    for (const Step& step : steps) {
        EXPECT_EQ(n, step.card);
        const eventCard shown = show(e, step.card);
        // A card that only informs takes OK, a question takes Yes or No.
        EXPECT_EQ(shown.isInfo(), step.answer == OK) << "card " << step.card;
        said += shown.cardText + ' ';
        // Takes the very card that was shown, with the draws it has made. temp has to be the same
        // variable for the whole chain.
        n = answerCard(e.game, e.temp, step.card, shown, step.answer);
    }
    // Catches a chain that goes on after the last step, or one that ends where another card should
    // follow.
    EXPECT_EQ(n, then);
    return said;
}

// One path through the cards, with what it needs and causes. Many cards have several stories,
// often just on either side of a limit: a vote of 40 ends a strike threat and 41 starts the
// strike; a verdict of 51 wins the customer's suit, and 50 loses it at three times the sum, 3 *
// 210,000 = 630,000.
struct Story {
    Steps steps;
    // A draw is the range asked for and the number that falls: {200, 300, 250} is a draw from 200
    // to 300 that falls on 250 and comes to 250 * 700 = $175,000. A draw from wordings(n) may
    // alter the text, but neither the figures nor the change.
    Draws draws;
    const char* figures;  // all that its cards name, in every wording
    // Holds the net effect of all the steps. A Beggar who repays 150% of $280,000 leaves -280,000
    // + 420,000 = +140,000. Raises are rounded down: 1,511 plus 25% is 1,888.75, and EMP becomes
    // 1,888.
    Change change;        // of a store without insurance
    int insurer = None;   // the card that then comes to a store with insurance
};

// The store has 700 units of shelf, so a draw of 100 is $70,000.
// clang-format off
const Story kStories[] = {
    {{{Award, OK}}, {wordings(5), {40, 50, 45}, {100, 150, 120}}, "$315,000",
     [](S& s) { s.CN += 315'000, s.REP += 120; }},
    {{{Windfall, OK}}, {wordings(7), {40, 50, 41}}, "$287,000", [](S& s) { s.CN += 287'000; }},
    {{{BuriedFind, OK}}, {wordings(6), {200, 300, 250}}, "$175,000", [](S& s) { s.CN += 175'000; }},
    {{{AheadOfSchedule, OK}}, {wordings(6), {1, 3, 2}}, "2", [](S& s) { s.CMP -= 2; }},
    {{{LowerPremium, OK}}, {wordings(5)}, "10%", [](S& s) { s.INR = 2'700; }},
    {{{GoodPress, OK}}, {wordings(6), {100, 150, 140}}, "", [](S& s) { s.REP += 140; }},
    {{{Bargain, Yes}}, {wordings(7), {1, 5, 3}, {30, 50, 35}}, "140 $2,100",
     [](S& s) { s.CN -= 2'100, s.U[35] += 140, s.COG[35] = 26; }},
    {{{AdDeal, Yes}}, {wordings(5)}, "$140,000 $7,000", [](S& s) { s.ADL += 140'000, s.CN -= 7'000; }},
    {{{PermitOffer, Yes}}, {wordings(5), {10, 20, 15}}, "$105,000", [](S& s) { s.CN -= 105'000, s.PMT += 1; }},
    {{{LowerLoanRate, OK}}, {wordings(7)}, "7%", [](S& s) { s.LR = 7; }},
    {{{HigherSavingsRate, OK}}, {wordings(5)}, "3%", [](S& s) { s.SR = 3; }},
    {{{DoubledBid, OK}}, {wordings(5), {10, 50, 25}}, "", [](S& s) { s.DBL = 25; }},
    {{{HappyStaff, OK}}, {wordings(6)}, "", [](S& s) { s.EMM += 200, s.REP += 200; }},
    {{{ForeignTrader, Yes}}, {}, "$28,503", [](S& s) { s.CN += 28'503, stock(s, {101, 1, 3, 2, 1}); }},
    {{{HigherCredit, OK}}, {wordings(5)}, "$290,000", [](S& s) { s.ML = 290'000; }},

    {{{LowerCredit, OK}}, {wordings(6)}, "$190,000", [](S& s) { s.ML = 190'000; }},
    {{{HigherLoanRate, OK}}, {wordings(5)}, "9%", [](S& s) { s.LR = 9; }},
    {{{LowerSavingsRate, OK}}, {wordings(5)}, "1%", [](S& s) { s.SR = 1; }},
    {{{HigherPremium, OK}}, {wordings(6)}, "10%", [](S& s) { s.INR = 3'300; }},  // exactly, or $3,301 would be billed
    {{{BuildingDelay, OK}}, {wordings(8), {1, 3, 3}}, "3", [](S& s) { s.CMP += 3; }},
    {{{CostOverrun, OK}}, {{500, 1000, 900}, wordings(7)}, "$630,000", [](S& s) { s.CN -= 630'000; }, Insured},
    {{{LaborTrouble, OK}}, {wordings(7)}, "35%", [](S& s) { s.EMM -= 350; }},
    {{{StaffIncident, OK}}, {wordings(6)}, "35%", [](S& s) { s.EMM -= 350; }},
    {{{Repairs, OK}}, {{200, 500, 210}, wordings(7)}, "$147,000", [](S& s) { s.CN -= 147'000; }, Insured},
    {{{Burglary, OK}}, {wordings(4)}, "quarter", [](S& s) { stock(s, {151, 1, 4, 3, 1}); }, Insured},
    {{{Confiscation, OK}}, {wordings(5)}, "third", [](S& s) { stock(s, {134, 1, 4, 3, 1}); }, Insured},
    {{{Vandalism, OK}}, {{100, 300, 110}, wordings(4)}, "$77,000", [](S& s) { s.CN -= 77'000; }, Insured},
    {{{BadPress, OK}}, {wordings(5)}, "35%", [](S& s) { s.REP -= 350; }},

    {{{StrikeThreat, Yes}}, {wordings(9), {1, 50, 25}}, "25%", [](S& s) { s.EMP = 1'888, s.EMM += 250; }},
    {{{StrikeThreat, No}, {StrikeVote, OK}}, {wordings(9), {1, 50, 25}, {1, 100, 40}, {100, 200, 160}}, "25%",
     [](S& s) { s.EMM -= 150, s.EMMS = 160; }},
    {{{StrikeThreat, No}, {StrikeVote, OK}}, {wordings(9), {1, 50, 25}, {1, 100, 41}, {110, 200, 170}, {1, 99, 55}},
     "25%",
     [](S& s) { s.EMM = -170, s.EMMS = 55, s.EMPL = 0; }},
    {{{StrikeSettlement, Yes}}, {{1, 50, 30}, {100, 200, 160}}, "30%",
     [](S& s) { s.EMP = 1'964, s.EMM += 250, s.EMMS = 160, s.EMPL = 4 * 1'964 * 70, s.CN -= s.EMPL; }},
    {{{StrikeSettlement, No}, {StrikeStandoff, OK}}, {{1, 50, 30}, {1, 100, 51}, {100, 200, 160}}, "30%",
     [](S& s) { s.EMM -= 150, s.EMMS = 160, s.EMPL = 4 * 1'511 * 70, s.CN -= s.EMPL; }},
    {{{StrikeSettlement, No}, {StrikeStandoff, OK}}, {{1, 50, 30}, {1, 100, 50}, {110, 200, 170}, {1, 99, 55}}, "30%",
     [](S& s) { s.EMM = -170, s.EMMS = 55, s.EMPL = 0; }},

    {{{CustomerSuit, No}}, {{250, 1000, 300}, wordings(5)}, "$210,000",
     [](S& s) { s.CN -= 210'000, s.REP = 79; }, Insured},
    {{{CustomerSuit, Yes}, {CustomerVerdict, OK}}, {{250, 1000, 300}, wordings(5), {1, 100, 51}},
     "$210,000", unchanged},
    {{{CustomerSuit, Yes}, {CustomerVerdict, OK}}, {{250, 1000, 300}, wordings(5), {1, 100, 50}}, "$210,000 $630,000",
     [](S& s) { s.CN -= 630'000, s.REP = 185; }, Insured},
    {{{EmployeeSuit, No}}, {{250, 1000, 700}, wordings(5)}, "$490,000",
     [](S& s) { s.CN -= 490'000, s.REP = 504, s.EMM = 614; }, Insured},
    {{{EmployeeSuit, Yes}, {EmployeeVerdict, OK}}, {{250, 1000, 700}, wordings(5), {1, 100, 61}},
     "$490,000", unchanged},
    {{{EmployeeSuit, Yes}, {EmployeeVerdict, OK}}, {{250, 1000, 700}, wordings(5), {1, 100, 60}}, "$490,000 $980,000",
     [](S& s) { s.CN -= 980'000, s.REP = 451, s.EMM = 549; }, Insured},

    {{{Tornado, OK}}, {{250, 500, 300}}, "$210,000", [](S& s) { s.CN -= 210'000; }, Insured},
    {{{Storm, OK}}, {{250, 500, 310}}, "$217,000", [](S& s) { s.CN -= 217'000; }, Insured},
    {{{Earthquake, OK}}, {{250, 500, 320}}, "$224,000", [](S& s) { s.CN -= 224'000; }, Insured},
    {{{Freeze, OK}}, {{250, 500, 330}}, "$231,000", [](S& s) { s.CN -= 231'000; }, Insured},
    {{{Fire, OK}}, {{250, 500, 340}}, "$238,000", [](S& s) { s.CN -= 238'000; }, Insured},
    {{{Spores, OK}}, {{100, 350, 110}}, "$77,000", [](S& s) { s.CN -= 77'000; }, Insured},
    {{{BlubberWorm, OK}}, {{100, 350, 120}}, "$84,000", [](S& s) { s.CN -= 84'000; }, Insured},
    {{{EarthTumor, OK}}, {{100, 350, 130}}, "$91,000", [](S& s) { s.CN -= 91'000; }, Insured},
    {{{Vuggle, OK}}, {{100, 350, 140}}, "$98,000", [](S& s) { s.CN -= 98'000; }, Insured},

    {{{Charity, Yes}, {CharityReply, OK}}, {{200, 300, 210}, wordings(5), wordings(3)}, "$147,000",
     [](S& s) { s.CN -= 147'000, s.REP += 150; }},
    {{{JobsAppeal, Yes}, {JobsReply, OK}}, {wordings(4)}, "", [](S& s) { s.REP += 150; }},
    {{{SupremosBill, Yes}, {SupremosReply, OK}}, {{100, 350, 110}, wordings(6)}, "$77,000",
     [](S& s) { s.CN -= 77'000, s.REP += 150; }},
    {{{SupremosBill, No}, {SupremosReply, OK}}, {{100, 350, 110}, wordings(6)}, "$77,000", [](S& s) { s.REP -= 200; }},
    {{{StaffPerk, Yes}, {PerkReply, OK}}, {{100, 300, 120}, wordings(9)}, "$84,000",
     [](S& s) { s.CN -= 84'000, s.EMM += 150; }},
    {{{SickEmployee, Yes}, {SickEmployeeReply, OK}}, {{50, 300, 60}, wordings(5)}, "$42,000",
     [](S& s) { s.CN -= 42'000, s.EMM += 200; }},
    {{{SickEmployee, No}, {SickEmployeeReply, OK}}, {{50, 300, 60}, wordings(5)}, "$42,000",
     [](S& s) { s.EMM -= 150; }},
    {{{StaffDemand, Yes}, {DemandReply, OK}}, {{200, 300, 220}, wordings(15)}, "$154,000",
     [](S& s) { s.CN -= 154'000, s.EMM += 100; }},
    {{{StaffDemand, No}}, {{200, 300, 220}, wordings(15)}, "$154,000", [](S& s) { s.EMM -= 100; }},
    {{{InjuredAnimal, Yes}, {PetSociety, OK}}, {{100, 250, 130}}, "$91,000",
     [](S& s) { s.CN -= 91'000, s.REP += 150; }},
    {{{Beggar, Yes}}, {{200, 500, 400}, wordings(6), {1, 50, 15}}, "$280,000", [](S& s) { s.CN -= 280'000; }},
    {{{Beggar, Yes}, {Repayment, OK}}, {{200, 500, 400}, wordings(6), {1, 50, 16}}, "$280,000 150%",
     [](S& s) { s.CN += 140'000; }},
    {{{Counseling, Yes}, {Harmony, OK}}, {{200, 400, 230}, wordings(4)}, "$161,000",
     [](S& s) { s.CN -= 161'000, s.EMM += 200; }},
    {{{PrivateLoan, Yes}}, {{100, 300, 140}, wordings(5)}, "$98,000", [](S& s) { s.CN -= 98'000; }},

    {{{DiceBet, Yes}, {DiceRoll, OK}}, {wordings(6), {1, 50, 25}}, "$350,000", [](S& s) { s.CN -= 350'000; }, Insured},
    {{{DiceBet, Yes}, {DiceRoll, No}}, {wordings(6), {1, 50, 26}}, "$350,000", [](S& s) { s.CN += 350'000; }},
    {{{DiceBet, Yes}, {DiceRoll, Yes}, {DoubleOrNothing, OK}}, {wordings(6), {1, 50, 26}}, "$350,000",
     [](S& s) { s.CN -= 350'000; }, NotCovered},
    {{{Robots, Yes}, {RobotsReply, OK}}, {{250, 500, 260}}, "$182,000",
     [](S& s) { s.CN -= 182'000, s.EMN -= 2, s.EMM -= 150; }},
    {{{SkyPirate, Yes}}, {{1, 90, 60}}, "$31,244.4", [](S& s) { s.CN += 1.2 * 26'037, stock(s, {100, 1, 3, 2, 1}); }},
    {{{SkyPirate, Yes}, {PoliceSting, OK}}, {{1, 90, 61}}, "$31,244.4 $7,811",
     [](S& s) { s.CN -= 7'811, s.REP -= 350, stock(s, {100, 1, 3, 2, 1}); }, NotCovered},
    {{{PettyThief, Yes}}, {{30, 50, 35}, {1, 100, 60}}, "486 $5",
     [](S& s) { s.CN -= 5 * 486, s.U[35] += 486, s.COG[35] = 8; }},
    {{{PettyThief, Yes}, {Busted, OK}}, {{30, 50, 35}, {1, 100, 61}, {300, 500, 310}}, "486 $5 $217,000",
     [](S& s) { s.CN -= 5 * 486 + 217'000, s.REP -= 350; }, NotCovered},
    {{{Bribe, Yes}}, {{300, 500, 320}, wordings(5), {1, 50, 20}}, "$224,000",
     [](S& s) { s.CN -= 224'000, s.PMT += 1; }},
    {{{Bribe, Yes}, {Exposed, OK}}, {{300, 500, 320}, wordings(5), {1, 50, 21}}, "$224,000",
     [](S& s) { s.CN -= 224'000, s.REP -= 300; }, NotCovered},
};
// clang-format on

std::string nameOf(const Story& story) { return "story " + std::to_string(&story - kStories); }

TEST(Cards, BookWhatTheySayInEveryWording) {
    // By reference, because nameOf finds the number of a story from its address within kStories; a
    // copy would give a meaningless one.
    for (const Story& story : kStories) {
        // A story runs once for each way its wordings can fall, each time in a fresh game, since
        // the cards change the records.
        for (const Draws& draws : everyFall(story.draws)) {
            EventGame e;
            // Copied before the cards are played: this is the state to which the story's change is
            // added and with which the game is compared at the end.
            SaveRoot expected = e.root;
            story.change(expected.p[kPlayer]);
            e.expectDraws(draws);

            const std::string said = play(e, story.steps);
            SCOPED_TRACE(nameOf(story) + ": " + said);
            EXPECT_EQ(figuresIn(said), story.figures);
            e.checkDraws();
            e.checkRecords(expected, kPlayer);
        }
    }
}

// Insurance gives back cash and stock, and only in stories whose insurer is Insured. A lost
// CustomerSuit then costs no cash but still drops REP to 185. Stories with NotCovered or None keep
// their full change, so a gift to Charity is paid for as before.
TEST(Cards, InsuranceSavesCashAndGoodsButNeitherNameNorMorale) {
    for (const Story& story : kStories) {
        SCOPED_TRACE(nameOf(story));
        EventGame e;
        e.me.IN = true;
        SaveRoot expected = e.root;
        storeRecord& after = expected.p[kPlayer];
        story.change(after);
        // Has to be found out before the stock is put back below, after which the two are equal.
        const bool losesGoods = after.U != e.me.U;
        if (story.insurer == Insured) after.CN = e.me.CN, after.U = e.me.U;
        e.temp = losesGoods ? 1 : -1;  // left by an earlier card, and misleading
        e.expectDraws(story.draws);

        // The chain must now end at the insurer's card, or still at None if the story has no
        // insurer.
        EXPECT_EQ(figuresIn(play(e, story.steps, story.insurer)), story.figures);
        if (story.insurer != None) {
            // NotCovered is tested first, because such a story can change the stock too: a
            // PettyThief who is Busted still leaves 486 units behind.
            const char* says = story.insurer == NotCovered ? "not cover" : losesGoods ? "merchandise" : "whole cost";
            EXPECT_THAT(play(e, {{story.insurer, OK}}), HasSubstr(says));
        }
        e.checkDraws();
        e.checkRecords(expected, kPlayer);
    }
}

// Keeps the table of stories complete: a number from Award up to End fails here until a story
// tells of it or isNews knows it.
TEST(Cards, EachHasItsStoryAndANoWithoutOneChangesNothing) {
    std::set<int> told;
    std::set<int> refused;
    for (const Story& story : kStories) {
        // Insured and NotCovered stand in no story's steps, so they count through this field.
        told.insert(story.insurer);
        for (const Step& step : story.steps) {
            told.insert(step.card);
            // Where a story tells of a No, it has its own expected change, so the loop below
            // leaves that card out.
            if (step.answer == No) refused.insert(step.card);
        }
    }
    for (int n = Award; n < End; ++n) {
        SCOPED_TRACE(testing::Message() << "card " << n);
        EXPECT_TRUE(told.contains(n) || card::isNews(n));

        EventGame e;
        e.me.IN = true;
        // Taken before the card is shown, so that merely showing a question must not change
        // anything either.
        const SaveRoot before = e.root;
        const eventCard shown = show(e, n);
        if (shown.isInfo() || refused.contains(n)) continue;
        EXPECT_EQ(answerCard(e.game, e.temp, n, shown, No), None);
        e.checkRecords(before, kPlayer);
    }
}

TEST(Cards, AFollowUpTellsHowItWent) {
    struct Case {
        Step step;
        // The numbers that fall, in the order of the draws. For CustomerSuit, 250 sets the sum, 1
        // the wording and 51 the verdict. The list is empty where the outcome does not hang on a
        // draw.
        std::vector<int> dice;
        const char* title;
        const char* says;
        // A case that leaves it out, such as a verdict, expects a card without a sound.
        std::optional<Sound> sound;
    };
    const Case cases[] = {
        {{SupremosBill, Yes}, {}, "Accolades", "generosity", Sound::good},
        {{SupremosBill, No}, {}, "Criticizes", "selfishness", Sound::baah},
        {{SickEmployee, Yes}, {}, "Smart Move", "gets well", Sound::good},
        {{SickEmployee, No}, {}, "Bad to Worse", "gets worse", Sound::bwoon},
        {{JobsAppeal, Yes}, {}, "Public Opinion", "reputation improves", Sound::good},
        {{StaffPerk, Yes}, {}, "Happy Days", "Morale rises", Sound::good},
        {{StaffDemand, Yes}, {}, "Happy Workers", "happy to work", Sound::good},
        {{InjuredAnimal, Yes}, {}, "Pet Society", "rescue", Sound::good},
        {{Robots, Yes}, {}, "Labor Upset", "upset", Sound::neutral},
        {{Counseling, Yes}, {}, "Harmony", "counseling works", Sound::good},
        {{CustomerSuit, Yes}, {250, 1, 51}, "You Win", "owe nothing"},
        {{CustomerSuit, Yes}, {250, 1, 50}, "You Lose", "You owe $"},
        {{EmployeeSuit, Yes}, {250, 1, 61}, "You Win", "owe nothing"},
        {{EmployeeSuit, Yes}, {250, 1, 60}, "You Lose", "You owe $"},
        {{DiceBet, Yes}, {1, 26}, "You Win!", "Double or nothing?", Sound::gliss},
        {{DiceBet, Yes}, {1, 25}, "You Lose!", "lose your stake", Sound::baah},
        {{StrikeThreat, No}, {1, 1, 41}, "Strike!", "shuts down", Sound::bwoon},
        {{StrikeThreat, No}, {1, 1, 40}, "Backs Down", "backs down", Sound::whew},
        {{StrikeSettlement, No}, {1, 51}, "Backs Down", "reopens", Sound::whew},
        {{StrikeSettlement, No}, {1, 50}, "Strike!", "stays closed", Sound::bwoon},
    };
    for (const Case& c : cases) {
        // temp starts as an earlier card may have left it. Both signs must give the same reply, so
        // the outcome has to come from this answer alone.
        for (const double leftOver : {-1, 1}) {
            EventGame e;
            e.temp = leftOver;
            e.dice.load(c.dice);
            const eventCard asked = show(e, c.step.card);
            // The answer is given first, then the card it leads to is shown. An answer that led to
            // None would make show throw.
            const eventCard reply = show(e, answerCard(e.game, e.temp, c.step.card, asked, c.step.answer));
            EXPECT_EQ(reply.cardTitle, c.title);
            EXPECT_THAT(reply.cardText, HasSubstr(c.says));
            EXPECT_EQ(reply.cardSound, c.sound) << c.title;
        }
    }
}

// Cards are shown straight from a fresh game, even those that otherwise follow an answer, such as
// Insured or Exposed. They must therefore come up without the card before them.
TEST(Cards, ThePictureAndTheSoundSuitTheEvent) {
    struct Case {
        std::string picture;
        std::optional<Sound> sound;
        std::vector<int> cards;
    };
    using enum Sound;
    // Cards share a picture, and the sound tells good news from bad: the banker goes with good for
    // LowerLoanRate and with baah for LowerCredit. nullopt means a card without a sound.
    const Case cases[] = {
        {"award", gliss, {Award}},
        {"inheritance", gliss, {Windfall}},
        {"construction", gliss, {BuriedFind}},
        {"construction", good, {AheadOfSchedule}},
        {"construction", baah, {BuildingDelay, CostOverrun}},
        {"insurance", good, {LowerPremium}},
        {"insurance", baah, {HigherPremium, NotCovered}},
        {"insurance", bless, {Insured}},
        {"marketing", good, {GoodPress, AdDeal}},
        {"marketing", baah, {BadPress}},
        {"banker", good, {LowerLoanRate, HigherSavingsRate, HigherCredit}},
        {"banker", baah, {LowerCredit, HigherLoanRate, LowerSavingsRate}},
        {"supremo", good, {DoubledBid, CharityReply}},
        {"supremo", ooh, {Charity, JobsAppeal, SupremosBill}},
        {"labor", good, {HappyStaff}},
        {"labor", ooh, {StaffPerk, SickEmployee, Counseling}},
        {"labor", baah, {StrikeThreat, StrikeSettlement, LaborTrouble, StaffIncident, StaffDemand}},
        {"permit", good, {PermitOffer}},
        {"permit", ooh, {Bribe}},
        {"permit_invalid", bwoon, {Exposed}},
        {"police", baah, {Confiscation}},
        {"police", police, {PoliceSting, Busted}},
        {"beggar", ooh, {Beggar, PrivateLoan}},
        {"beggar", good, {Repayment}},
        {"gamble", ooh, {DiceBet}},
        {"gamble", baah, {DoubleOrNothing}},
        {"lawsuit", baah, {CustomerSuit, EmployeeSuit}},
        {"building", baah, {Repairs}},
        {"burglary", baah, {Burglary}},
        {"vandalism", vandal, {Vandalism}},
        {"tornado", baah, {Tornado}},
        {"injured", ooh, {InjuredAnimal}},
        {"robots", ooh, {Robots}},
        {"contraband", ooh, {SkyPirate}},
        {"thief", ooh, {PettyThief}},
        {"bargain", std::nullopt, {Bargain}},
        {"deal", std::nullopt, {ForeignTrader}},
    };
    for (const Case& c : cases) {
        for (const int n : c.cards) {
            EventGame e;
            const eventCard shown = show(e, n);
            EXPECT_EQ(shown.cardImage, "PNG/" + c.picture + ".png") << "card " << n;
            EXPECT_EQ(shown.cardSound, c.sound) << "card " << n;
        }
    }
}

TEST(Cards, MoraleReputationAndStaffStayWithinTheirLimits) {
    struct Case {
        int card;  // answered with Yes, if it asks
        std::vector<int> dice;
        // Points to a member of the record, so that one loop can set and read REP, EMM or EMN.
        int S::*field;
        int before;
        int after;
    };
    // Most gains stop at 1,000 and losses at 0. The limit applies to the result, not to the step:
    // JobsAppeal adds 150 to 900 and ends at 1,000, and Charity even brings 1,100 down to 1,000. A
    // loss that stays above the limit is left there, as when BadPress takes 1,400 to 1,050.
    const Case cases[] = {
        {Award, {1, 40, 150}, &S::REP, 950, 1'100},  // these two overshoot until the week ends
        {GoodPress, {1, 150}, &S::REP, 950, 1'100},
        {BadPress, {}, &S::REP, 1'400, 1'050},
        {BadPress, {}, &S::REP, 349, 0},
        {JobsAppeal, {}, &S::REP, 900, 1'000},
        {Charity, {}, &S::REP, 1'100, 1'000},
        {HappyStaff, {}, &S::REP, 900, 1'000},
        {PoliceSting, {}, &S::REP, 200, 0},
        {Busted, {}, &S::REP, 200, 0},
        {Exposed, {}, &S::REP, 200, 0},
        {HappyStaff, {}, &S::EMM, 900, 1'000},
        {StaffPerk, {}, &S::EMM, 900, 1'000},
        {LaborTrouble, {}, &S::EMM, 300, 0},
        {Robots, {}, &S::EMM, 100, 0},
        {Robots, {}, &S::EMN, 1, 0},
        {StrikeThreat, {}, &S::EMM, 900, 1'000},
        {StrikeSettlement, {}, &S::EMM, -150, 850},
        {StrikeVote, {40}, &S::EMM, 700, 500},
        {StrikeStandoff, {51}, &S::EMM, -150, 0},
    };
    for (const Case& c : cases) {
        EventGame e;
        e.me.*c.field = c.before;
        e.dice.load(c.dice);
        // A card that only informs has booked its effect by being shown. Others book it in onYes,
        // which is tested first because not every card has one.
        if (const eventCard shown = show(e, c.card); shown.onYes) shown.onYes();
        EXPECT_EQ(e.me.*c.field, c.after) << "card " << c.card << ", from " << c.before;
    }
}

// 3,008 * 0.9 is 2,707.2 and becomes 2,708; 2,708 * 1.1 stays 2,978.8. The second card works on
// what the first left, so their order matters.
TEST(Cards, ALowerPremiumIsRoundedUpAndAHigherOneNotAtAll) {
    EventGame e;
    e.me.INR = 3'008;
    show(e, LowerPremium);
    EXPECT_EQ(e.me.INR, 2'708);
    show(e, HigherPremium);
    EXPECT_EQ(e.me.INR, 2'978.8);
}

TEST(Cards, TheTextFollowsTheStore) {
    struct Case {
        int card;
        Change before;
        std::vector<int> dice;
        const char* says;
    };
    // The values sit on either side of a change in wording. HappyStaff adds 200, so 599 ends at
    // 799 and is "rising", while 600 reaches 800 and is "high". PettyThief offers as much as the
    // free shelf holds, 486 units; 485 more in stock leave room for one, and the text turns to the
    // singular. "35%" is named for morale from 345 on, but for reputation from 350 on.
    const Case cases[] = {
        {AheadOfSchedule, unchanged, {1, 1}, " 1 week."},
        {BuildingDelay, unchanged, {1, 3}, " 3 weeks."},
        {Bargain, unchanged, {1, 2, 35}, "140 units of Cloud Coloring for"},
        {Bargain, [](S& s) { s.U[1] += 485; }, {1, 2, 35}, "one unit of Cloud Coloring for $10"},
        {PettyThief, unchanged, {35}, "486 units of Cloud Coloring at $5"},
        {PettyThief, [](S& s) { s.U[1] += 485; }, {35}, "one piece of Cloud Coloring for $5"},
        {DoubledBid, [](S& s) { s.AB = 40'000; }, {}, "doubled your bid in the auction to $80,000.  If you win"},
        {HappyStaff, [](S& s) { s.EMM = 599; }, {}, "morale is rising."},
        {HappyStaff, [](S& s) { s.EMM = 600; }, {}, "morale is high."},
        {LaborTrouble, [](S& s) { s.EMM = 344; }, {}, "to 0%."},
        {StaffIncident, [](S& s) { s.EMM = 345; }, {}, "by 35%."},
        {BadPress, [](S& s) { s.REP = 349; }, {}, "hits rock bottom"},
        {BadPress, [](S& s) { s.REP = 350; }, {}, "falls 35%"},
    };
    for (const Case& c : cases) {
        EventGame e;
        // Has to come before the card is shown, as that is when its text is made.
        c.before(e.me);
        e.dice.load(c.dice);
        EXPECT_THAT(show(e, c.card).cardText, HasSubstr(c.says)) << "card " << c.card;
    }
}

TEST(Cards, ABargainFillsLessOfABiggerStore) {
    struct Case {
        int size;
        int space;
        int units;
    };
    // The shelf holds 100 units per size. Size 2 aims at half of it, sizes 3 and 5 at two fifths
    // and size 6 at one fifth. The share must be smaller than the free space, or the next smaller
    // one is tried: with 100 free of 200, half will not do and 80 are bought; with 80 free, 40.
    // When even a fifth is too much, the bargain fills what is left, as with 39.
    const Case cases[] = {{2, 101, 100}, {2, 100, 80},  {2, 81, 80},   {2, 80, 40},  {2, 41, 40},
                          {2, 39, 39},   {3, 300, 120}, {5, 500, 200}, {6, 600, 120}};
    for (const Case& c : cases) {
        EventGame e;
        e.me.SS = c.size;
        // One product takes up all the stock, so exactly c.space stays free and U[35] ends as just
        // the units bought.
        e.me.U.items = {100 * c.size - c.space};
        e.dice.load({1, 1, 35});
        show(e, Bargain).onYes();
        EXPECT_EQ(e.me.U[35], c.units) << "size " << c.size << " with room for " << c.space;
    }
}

TEST(Cards, ASecondProductDrawIsRepeatedWhenDemandIsTooLow) {
    struct Case {
        int card;
        int demand;
        Draws draws;
    };
    // A first draw of 35 is taken although its demand of 485 is below the 486 units on offer. If
    // 30 falls first and will not do, the next product needs a demand that covers the units: 485
    // leads to a third draw, 486 does not. The third draw gives 35 again and is now taken. Bargain
    // does the same around its 140 units, after its draws for wording and price.
    const Case cases[] = {
        {PettyThief, 485, {{30, 50, 35}}},
        {PettyThief, 485, {{30, 50, 30}, {30, 50, 35}, {30, 50, 35}}},
        {PettyThief, 486, {{30, 50, 30}, {30, 50, 35}}},
        {Bargain, 139, {{1, 7, 1}, {1, 5, 1}, {30, 50, 30}, {30, 50, 35}, {30, 50, 35}}},
        {Bargain, 140, {{1, 7, 1}, {1, 5, 1}, {30, 50, 30}, {30, 50, 35}}},
    };
    for (const Case& c : cases) {
        EventGame e;
        e.root.g.PD.PD[35] = c.demand;
        e.expectDraws(c.draws);
        show(e, c.card);
        // The number of draws is what the cases differ in, so this check carries the test.
        e.checkDraws();
    }
}

TEST(Cards, AnyProductWillDoWhileNoDearOneIsOnTheMarket) {
    EventGame e;
    // In this game 35 is the only product from 30 to 50 on the market. Without it, the cards draw
    // from 1 to 50 instead.
    e.root.g.PD.FS[35] = ProductMarket::kNotYet;
    // After wording and price, 40 falls but is not on the market, so the bargain draws again and
    // takes 2. The thief then takes 3.
    e.expectDraws({{1, 7, 1}, {1, 5, 1}, {1, 50, 40}, {1, 50, 2}, {1, 50, 3}});
    // An offer keeps its product in extra; the yes below leaves the thief's product in temp.
    EXPECT_EQ(show(e, Bargain).extra, 2);
    show(e, PettyThief).onYes();
    EXPECT_EQ(e.temp, 3);
    e.checkDraws();
}

TEST(Cards, TheNewsAnnouncesTheWeeksEventAndChangesNothing) {
    // In the order of the world events, which count from 1 to 17, so that an event is its own
    // index.
    const OneBased<const char*, 17> says{{"tornado", "storm", "earthquake", "cold", "arsonist", "spores", "Worms",
                                          "tumors", "Vuggle", "quality of Belly Puffs improves",
                                          "quality of Belly Puffs drops", "Belly Puffs goes up",
                                          "Belly Puffs goes down", "Belly Puffs, so naturally demand shoots",
                                          "Belly Puffs collapses", "raises taxes by 1%", "lowers taxes by 1%"}};
    for (const int event : numbers<1, says.size()>()) {
        EventGame e;
        e.root.g.WE = WorldEvent{event};
        const SaveRoot before = e.root;
        const eventCard news = show(e, newsCardOf(e.root.g.WE));
        EXPECT_THAT(news.cardText, HasSubstr(says[event]));
        EXPECT_EQ(news.cardSound, Sound::news);
        e.checkDraws();
        // The disaster's own card below may change the store, so the records are compared before
        // it is shown.
        e.checkRecords(before, kPlayer);
        // News of a warning week foretells a disaster, whose card must then show the same picture.
        if (e.root.g.isWarningWeek()) {
            EXPECT_EQ(show(e, card::disasterAfter(e.root.g.WE)).cardImage, news.cardImage);
        }
    }
}

TEST(Cards, ANumberWithoutACardGivesNothing) {
    EventGame e;
    // Asks showevent directly, because show would throw on the empty result.
    for (const int n : {None, StartOfWeek, End}) EXPECT_FALSE(endturn::showevent(e.game, e.temp, n));
}

}  // namespace
}  // namespace qv::test
