/*
 * Plays one rival's news with scripted rolls, first the choice of an item and then its telling.
 * chooseOpEvent is held to a table of weeks, stores and rolls. applyOpEvent is held to kStories,
 * whose rows tie an item and its rolls to a headline, a sound, the figures named and the change in
 * the records. The completeness and pronoun tests walk the same table, so a new row comes under
 * all three. The disaster test joins both calls, since there the week's warning fixes the item
 * before its story is told.
 */
#include "events/rules/rival_news.h"

#include <gmock/gmock.h>

#include <set>

#include "core/rules/identity.h"
#include "event_fixture.h"

namespace qv::test {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;
using enum news::Number;
using enum Sound;
using S = storeRecord;

// Index into root.p of the store that the news is about. The expected titles and insurance
// sentences name Siggy, so they hold only while the fixture gives this store that owner.
constexpr int kRival = 3;

TEST(RivalNews, TheChoiceSuitsTheWeekAndTheStore) {
    struct Case {
        int worldEvent;
        // Prepares the store before the choice, because some items depend on its state: a roll of
        // 42 gives Robots with an EMN of 4 but rolls again with 3, and a roll of 10 gives
        // ForeignTrader with TT set but PermitDeal without it.
        Change store;
        Draws draws;
        int item;
    };
    // A draw reads low, high and result, or low, high and a span of results that must all lead to
    // the same item. With worldEvent 1 the first disaster comes whatever falls from 1 to 45. With
    // 10, a 23 gives BadPress and a 33 gives Charity, but 24 to 32 are the disasters' numbers and
    // call for another roll from 1 to 10: a 6 leads on to a roll from 12 to 23, a 5 to one from 33
    // to 45.
    const Case cases[] = {
        {1, unchanged, {{1, 45, 1, 45}}, FirstDisaster},
        {9, unchanged, {{1, 45, 2}}, LastDisaster},
        {10, unchanged, {{1, 45, 23}}, BadPress},
        {10, unchanged, {{1, 45, 24, 32}, {1, 10, 6}, {12, 23, 12}}, HigherLoanRate},
        {10, unchanged, {{1, 45, 33}}, Charity},
        {48, [](S& s) { s.EMN = 4; }, {{1, 45, 32}, {1, 10, 5}, {33, 45, 42}}, Robots},
        {48, [](S& s) { s.EMN = 3; }, {{1, 45, 32}, {1, 10, 5}, {33, 45, 42}, {1, 11, 5}}, HigherSavingsRate},
        {48, [](S& s) { s.EMN = 3; }, {{1, 45, 43}}, Bribe},
        {48, unchanged, {{1, 45, 10}}, PermitDeal},
        {48, [](S& s) { s.TT = true; }, {{1, 45, 5}}, AdDeal},
        {48, [](S& s) { s.TT = true; }, {{1, 45, 10}}, ForeignTrader},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "row " << &c - cases);
        for (const Draws& draws : everyFall(c.draws)) {
            // A new game for each fall, so that neither the store nor the loaded dice carry over
            // from the last one.
            EventGame e;
            e.root.g.WE = WorldEvent{c.worldEvent};
            c.store(e.root.p[kRival]);
            e.expectDraws(draws);
            EXPECT_EQ(chooseOpEvent(e.game, kRival), c.item);
            e.checkDraws();
        }
    }
}

// One outcome of one item. An item that can end in several ways has a row for each: DiceBet loses
// $450,000 on 1 to 6 and wins as much on 7 to 12.
struct Story {
    int item;
    // Listed in the order in which the story asks for them, which differs between items: Charity
    // picks its wording and then its amount, StaffDemand its amount first.
    Draws draws;
    std::string headline;
    Sound sound;
    const char* figures;  // all that it names, in every wording
    // Applied to the expected records, never to the game under test. The amounts are written out
    // so that they don't lean on the code's own sums: a CustomerSuit roll of 300 over 900 units is
    // $270,000.
    Change change;
    // Set where the text must close with the insurance. These rows leave CN alone, but the two
    // suits still cost reputation in REP.
    bool insured = false;
};

// Where a last roll from 1 to 10 decides on insurance, the rows sit on both sides of its limit.
// For Repairs and Vandalism a 5 pays and a 6 is insured; for the suits and the disasters a 4 pays
// and a 5 is insured. Burglary and Confiscation have no such roll.
constexpr bool kInsured = true;

// The rival has 900 units of shelf, so a draw of 100 is $90,000.
// clang-format off
const Story kStories[] = {
    {Award, {wordings(5), {40, 50, 45}, {100, 150, 120}}, "Good News", gliss, "$405,000",
     [](S& s) { s.CN += 405'000, s.REP += 120; }},
    {Windfall, {wordings(7), {40, 50, 41}}, "Good News", gliss, "$369,000", [](S& s) { s.CN += 369'000; }},
    {LowerPremium, {wordings(3)}, "Good News", good, "10%", [](S& s) { s.INR = 2'880; }},
    {GoodPress, {wordings(6), {100, 150, 140}}, "Good News", good, "", [](S& s) { s.REP += 140; }},
    {AdDeal, {wordings(5)}, "Good Deal", good, "", [](S& s) { s.CN -= 9'000, s.ADL += 180'000; }},
    {PermitDeal, {wordings(5), {10, 20, 15}}, "Good Deal", good, "$135,000", [](S& s) { s.CN -= 135'000, s.PMT += 1; }},
    {LowerLoanRate, {wordings(7)}, "Good News", good, "", [](S& s) { s.LR -= 1; }},
    {HigherSavingsRate, {wordings(5)}, "Good News", good, "", [](S& s) { s.SR += 1; }},
    {HappyStaff, {wordings(6)}, "Good News", good, "", [](S& s) { s.EMM += 200, s.REP += 200; }},
    {ForeignTrader, {}, "Great Deal", good, "$31,507", [](S& s) { s.CN += 31'507, stock(s, {111, 1, 3, 2, 1}); }},
    {HigherCredit, {wordings(5)}, "Good News", good, "", [](S& s) { s.ML += 50'000; }},

    {HigherLoanRate, {wordings(5)}, "Bad News", baah, "", [](S& s) { s.LR += 1; }},
    {LowerSavingsRate, {wordings(5)}, "Bad News", baah, "", [](S& s) { s.SR -= 1; }},
    {HigherPremium, {wordings(6)}, "Bad News", baah, "10%", [](S& s) { s.INR = 3'520; }},
    {LaborTrouble, {wordings(7)}, "Bad News", baah, "", [](S& s) { s.EMM -= 350; }},
    {StaffIncident, {wordings(6)}, "Bad News", baah, "", [](S& s) { s.EMM -= 350; }},
    {Repairs, {wordings(7), {200, 450, 210}, {1, 10, 5}}, "Bad News", baah, "$189,000", [](S& s) { s.CN -= 189'000; }},
    {Repairs, {wordings(7), {200, 450, 210}, {1, 10, 6}}, "Bad News", baah, "$189,000", unchanged, kInsured},
    {Burglary, {wordings(4)}, "Bad News", baah, "quarter", unchanged, kInsured},
    {Confiscation, {wordings(5)}, "Bad News", baah, "third", unchanged, kInsured},
    {Vandalism, {wordings(4), {100, 300, 110}, {1, 10, 5}}, "Bad News", baah, "$99,000", [](S& s) { s.CN -= 99'000; }},
    {Vandalism, {wordings(4), {100, 300, 110}, {1, 10, 6}}, "Bad News", baah, "$99,000", unchanged, kInsured},
    {CustomerSuit, {{1, 10, 1, 5}, {250, 750, 300}, {1, 10, 4}}, "Bad News", baah, "$270,000",
     [](S& s) { s.CN -= 270'000, s.REP = 192; }},
    {CustomerSuit, {{1, 10, 1, 5}, {250, 750, 300}, {1, 10, 5}}, "Bad News", baah, "$270,000",
     [](S& s) { s.REP = 192; }, kInsured},
    {CustomerSuit, {{1, 10, 6, 10}, {250, 750, 300}}, "Good News", whew, "", unchanged},
    {EmployeeSuit, {{1, 10, 1, 5}, {250, 750, 400}, {1, 10, 4}}, "Bad News", baah, "$360,000",
     [](S& s) { s.CN -= 360'000, s.REP = 468; }},
    {EmployeeSuit, {{1, 10, 1, 5}, {250, 750, 400}, {1, 10, 5}}, "Bad News", baah, "$360,000",
     [](S& s) { s.REP = 468; }, kInsured},
    {EmployeeSuit, {{1, 10, 6, 10}, {250, 750, 400}}, "Good News", whew, "", unchanged},
    {BadPress, {wordings(5)}, "Bad News", baah, "", [](S& s) { s.REP -= 350; }},
    {FirstDisaster, {{250, 500, 260}, {1, 10, 4}}, "Bad News", baah, "$234,000", [](S& s) { s.CN -= 234'000; }},
    {LastDisaster, {{250, 500, 260}, {1, 10, 5}}, "Bad News", baah, "$234,000", unchanged, kInsured},

    {Charity, {wordings(5), {200, 300, 210}}, "Donation", good, "$189,000",
     [](S& s) { s.CN -= 189'000, s.REP += 150; }},
    {Jobs, {wordings(4)}, "Good News", good, "", [](S& s) { s.REP += 150; }},
    {SupremosBill, {{1, 12, 1, 6}, {100, 300, 110}}, "Bad News", baah, "", [](S& s) { s.REP -= 200; }},
    {SupremosBill, {{1, 12, 7}, {100, 300, 110}}, "Good News", good, "$99,000",
     [](S& s) { s.CN -= 99'000, s.REP += 150; }},
    {SupremosBill, {{1, 12, 8, 12}, {100, 300, 110}}, "Donation", good, "$99,000",
     [](S& s) { s.CN -= 99'000, s.REP += 150; }},
    {StaffPerk, {wordings(9), {100, 300, 120}}, "Spends $$$", ooh, "$108,000",
     [](S& s) { s.CN -= 108'000, s.EMM += 150; }},
    {SickEmployee, {{1, 10, 1, 5}, {50, 300, 60}}, "Good Deed", ooh, "$54,000",
     [](S& s) { s.CN -= 54'000, s.EMM += 200; }},
    {SickEmployee, {{1, 10, 6, 10}, {50, 300, 60}}, "Bad News", baah, "", [](S& s) { s.EMM -= 150; }},
    {StaffDemand, {{200, 300, 220}, wordings(15), {1, 10, 6}}, "Spends $$$", ooh, "$198,000",
     [](S& s) { s.CN -= 198'000, s.EMM += 100; }},
    {StaffDemand, {{200, 300, 220}, wordings(15), {1, 10, 5}}, "Bad News", baah, "", [](S& s) { s.EMM -= 100; }},
    {DiceBet, {{1, 12, 1, 6}}, "Loses Money", baah, "$450,000", [](S& s) { s.CN -= 450'000; }},
    {DiceBet, {{1, 12, 7, 12}}, "Gets Lucky", good, "$450,000", [](S& s) { s.CN += 450'000; }},
    {InjuredAnimal, {{100, 250, 130}}, "Good Deed", good, "$117,000", [](S& s) { s.CN -= 117'000, s.REP += 150; }},
    {Beggar, {{1, 12, 1, 6}, {200, 500, 400}}, "Nice Deed", ooh, "$360,000", [](S& s) { s.CN -= 360'000; }},
    {Beggar, {{1, 12, 7, 12}, {200, 500, 400}}, "Good News", good, "$540,000 50%", [](S& s) { s.CN += 540'000; }},
    {Robots, {{250, 500, 260}}, "Gets Robots", ooh, "$234,000",
     [](S& s) { s.CN -= 234'000, s.EMN -= 2, s.EMM -= 150; }},
    {Bribe, {{1, 10, 1, 5}, {300, 500, 320}}, "Gets Permit", ooh, "$288,000",
     [](S& s) { s.CN -= 288'000, s.PMT += 1; }},
    {Bribe, {{1, 10, 6, 10}, {300, 500, 320}}, "Bad News", baah, "$288,000",
     [](S& s) { s.CN -= 288'000, s.REP -= 300; }},
    {Counseling, {{200, 400, 230}}, "Good News", good, "$207,000", [](S& s) { s.CN -= 207'000, s.EMM += 200; }},
    {PrivateLoan, {wordings(5), {100, 300, 140}}, "Being Nice", ooh, "$126,000", [](S& s) { s.CN -= 126'000; }},
};
// clang-format on

TEST(RivalNews, BooksWhatItSaysInEveryWordingAndToItsStoreAlone) {
    for (const Story& story : kStories) {
        // Spans are played result by result, so each wording is read and each result in a span
        // such as 1 to 5 must have the same outcome.
        for (const Draws& draws : everyFall(story.draws)) {
            EventGame e;
            // Copied before the event is applied. Only what the row changes in this one store may
            // then differ from the start.
            SaveRoot expected = e.root;
            story.change(expected.p[kRival]);
            e.expectDraws(draws);

            const opEvent item = applyOpEvent(e.game, kRival, story.item);
            SCOPED_TRACE(item.opText);
            EXPECT_EQ(item.opTitle, "Siggy: " + story.headline);
            EXPECT_EQ(item.opSound, story.sound);
            EXPECT_EQ(figuresIn(item.opText), story.figures);
            // Either ending counts as a mention of insurance. The result is compared with the flag
            // in both directions, so a story that charges the store and still claims to be insured
            // fails too.
            const bool saysInsured = item.opText.ends_with("Siggy has insurance.") ||
                                     item.opText.ends_with("Siggy's insurance pays for it.");
            EXPECT_EQ(saysInsured, story.insured);
            e.checkDraws();
            e.checkRecords(expected, kRival);
        }
    }
}

TEST(RivalNews, EachItemHasItsStory) {
    std::set<int> told;
    // Several rows for one item fall together in the set; one is enough here.
    for (const Story& story : kStories) told.insert(story.item);
    for (int n = Award; n < End; ++n) {
        // Both comparisons are strict because the first and the last disaster have rows of their
        // own in the table.
        const bool isAmongTheDisasters = n > FirstDisaster && n < LastDisaster;  // each is held to its warning below
        EXPECT_TRUE(told.contains(n) || isAmongTheDisasters) << "item " << n;
    }
}

// Whoever owns the store, the text must give the name and hold no pronoun of the other sex. A
// pronoun for some third person in the story would fail as well, which is why the wordings have to
// do without one.
TEST(RivalNews, NamesTheOwnerAndGivesNobodyElseAPronoun) {
    for (const Owner owner : {Owner::Quila, Owner::Siggy, Owner::Zunk, Owner::Grix}) {
        const std::set<std::string> feminine{"she", "her"};
        const std::set<std::string> masculine{"he", "his", "him"};
        const bool isWoman = owner == Owner::Quila || owner == Owner::Siggy;
        for (const Story& story : kStories) {
            for (const Draws& draws : everyFall(story.draws)) {
                EventGame e;
                // Changed before the story is told, since the name and the pronouns follow the
                // owner. The titles in the table are left out here because they are written for
                // Siggy.
                e.root.p[kRival].CH = owner;
                e.expectDraws(draws);
                const std::string text = applyOpEvent(e.game, kRival, story.item).opText;
                EXPECT_THAT(text, HasSubstr(ownerName(owner)));
                // Compares whole words, so "the" or "there" doesn't count as "he" or "her".
                EXPECT_THAT(wordsOf(text), Not(Contains(testing::AnyOfArray(isWoman ? masculine : feminine))));
            }
        }
    }
}

TEST(RivalNews, ADisasterIsTheOneThatWasWarnedOf) {
    // Indexed from 1 like the warnings, so that says[warning] needs no shift.
    const OneBased<const char*, 9> says{
        {"twister", "storm", "earthquake", "cold", "fire", "spores", "Blubber Worm", "earth tumor", "Vuggle"}};
    for (const int warning : numbers<1, says.size()>()) {
        EventGame e;
        e.root.g.WE = WorldEvent{warning};
        // The 1 is used up by the choice, which the warning overrides. The 260 is the damage: 260
        // times 900 units is the $234,000 expected below.
        e.dice.load({1, 260});
        // The inner call finishes before applyOpEvent starts, so the rolls are taken in the order
        // in which they were loaded.
        const std::string text = applyOpEvent(e.game, kRival, chooseOpEvent(e.game, kRival)).opText;
        EXPECT_THAT(text, HasSubstr(says[warning]));
        EXPECT_EQ(figuresIn(text), "$234,000");
    }
}

// Each limit is met from one step inside it or from the limit itself: the loan rate stays within 1
// to 15, the savings rate within 3 to 5, and both gauges within 0 to 1,000. BadPress takes 350 off
// a REP of 300 and must leave 0, not -50.
TEST(RivalNews, RatesAndGaugesStopAtTheirLimits) {
    struct Case {
        int item;
        // A pointer to member lets one loop set and read whichever field the row is about.
        int S::*field;
        int before;
        int after;
    };
    // clang-format off
    const Case cases[] = {
        {LowerLoanRate, &S::LR, 2, 1},     {LowerLoanRate, &S::LR, 1, 1},
        {HigherLoanRate, &S::LR, 14, 15},  {HigherLoanRate, &S::LR, 15, 15},
        {LowerSavingsRate, &S::SR, 5, 4},  {LowerSavingsRate, &S::SR, 3, 3},
        {HigherSavingsRate, &S::SR, 3, 4}, {HigherSavingsRate, &S::SR, 5, 5},
        {Award, &S::REP, 950, 1'000},      {GoodPress, &S::REP, 950, 1'000},
        {HappyStaff, &S::REP, 950, 1'000}, {HappyStaff, &S::EMM, 950, 1'000},
        {Jobs, &S::REP, 950, 1'000},       {BadPress, &S::REP, 300, 0},
        {LaborTrouble, &S::EMM, 100, 0},   {StaffIncident, &S::EMM, 100, 0},
    };
    // clang-format on
    for (const Case& c : cases) {
        EventGame e;
        storeRecord& rival = e.root.p[kRival];
        rival.*c.field = c.before;
        // No rolls are loaded, as none can change the result: even the lowest Award roll of 100
        // carries a REP of 950 past 1,000.
        applyOpEvent(e.game, kRival, c.item);
        EXPECT_EQ(rival.*c.field, c.after) << "item " << c.item << ", from " << c.before;
    }
}

}  // namespace
}  // namespace qv::test
