/*
 * Drives checkevent with dice whose falls are fixed in advance and checks the card it returns. A
 * table first follows single decisions, comparing the ranges asked for in order and requiring the
 * game's records to stay unchanged. The later tests on limits share three drawers, each a store, a
 * previous card and opening rolls that lead to one group of cards. There every face of the card's
 * die is tried in a fresh game on both sides of a limit, and the cards that fail to come are
 * compared with an expected set.
 */
#include "events/rules/chooser.h"

#include <gmock/gmock.h>

#include <functional>
#include <set>

#include "event_fixture.h"

namespace qv::test {
namespace {

using endturn::checkevent;
using enum card::Number;
using E = EventGame;
using S = storeRecord;

using Setup = void (*)(EventGame&);

void asItIs(EventGame&) {}
// Leaves no free space. At the fixture's morale and without a warning, such a store's first roll
// runs from 1 to 100, while one free unit is enough to make it run from 60.
void fill(EventGame& e) { e.me.U[1] += freeSpace(e.root.g, e.me); }
void warn(EventGame& e) { e.root.g.WE = WorldEvent{5}; }

TEST(Chooser, FollowsItsRulesDrawByDraw) {
    // Many rows sit in pairs around a limit: a first roll of 70 gives no card and 71 goes on, then
    // 60 leads to a good card and 59 to a bad one. At morale 349, a roll of 39 leads to a request
    // and 40 to 59 to a strike threat.
    struct Case {
        const char* what;
        test::Setup setup;
        // A fourth number tries a run of falls: {1, 100, 40, 59} is played at 40, 41 and so on up
        // to 59, twenty games in all. An empty list still gives one game, in which no draw may be
        // asked for.
        Draws draws;
        // A face whose card the store can't get makes the chooser draw again. In the full store's
        // row, 7 is Bargain and is passed over, and the next fall of 2 gives Windfall.
        int card;
        int prev = StartOfWeek;
    };
    // clang-format off
    const Case cases[] = {
        {"a strike, even in week 2", [](E& e) { e.me.EMMS = 99, e.root.g.GT = 2; }, {}, StrikeSettlement},
        {"after a strike broke out", [](E& e) { e.me.EMMS = 99; }, {}, None, StrikeVote},
        {"after a strike went on", [](E& e) { e.me.EMMS = 99; }, {}, None, StrikeStandoff},
        {"after labor backed down", asItIs, {{1, 100, 76}, {41, 55, 47}}, DiceBet, StrikeVote},
        {"week 6", [](E& e) { e.root.g.GT = 6; }, {}, None},
        {"after a card in week 6", [](E& e) { e.root.g.GT = 6; }, {}, None, StrikeVote},
        {"no second card", asItIs, {{1, 100, 75}}, None, Windfall},
        {"free space, no luck", asItIs, {{60, 100, 70}}, None},
        {"a bargain in week 7", [](E& e) { e.root.g.GT = 7; }, {{60, 100, 71}, {30, 100, 60}}, Bargain},
        {"one free unit", [](E& e) { fill(e), e.me.U[1] -= 1; }, {{60, 100, 71}, {30, 100, 60}}, Bargain},
        {"a full store's good card", fill, {{1, 100, 71}, {1, 100, 60}, {1, 15, 7}, {1, 15, 2}}, Windfall},
        {"a bad card", asItIs, {{60, 100, 71}, {30, 100, 59}, {16, 31, 20}}, HigherPremium},
        {"underpaid and unhappy", [](E& e) { e.me.EMPS = 3, e.me.EMM = 500; },
         {{60, 100, 71}, {30, 100, 59}}, StrikeThreat},
        {"only underpaid", [](E& e) { e.me.EMPS = 3, e.me.EMM = 501; },
         {{60, 100, 71}, {30, 100, 59}, {16, 31, 28}}, Vandalism},
        {"only unhappy", [](E& e) { e.me.EMM = 500; }, {{60, 100, 71}, {30, 100, 59}, {16, 31, 28}}, Vandalism},
        {"the warned disaster", warn, {{60, 100, 71}, {1, 90, 59}}, Fire},
        {"a disaster before a strike", [](E& e) { warn(e), e.me.EMPS = 3, e.me.EMM = 500; },
         {{60, 100, 71}, {1, 90, 59}}, Fire},
        {"a full store is spared", [](E& e) { warn(e), fill(e); }, {{60, 100, 71}, {1, 90, 60}, {1, 15, 8}}, AdDeal},
        {"morale 350", [](E& e) { e.me.EMM = 350; }, {{60, 100, 60}}, None},
        {"the first request", [](E& e) { e.me.EMM = 349; }, {{1, 100, 39}, {1, 4, 1}}, StaffPerk},
        {"the second request", [](E& e) { e.me.EMM = 349; }, {{1, 100, 39}, {1, 4, 2}}, SickEmployee},
        {"the third request", [](E& e) { e.me.EMM = 349; }, {{1, 100, 39}, {1, 4, 3}}, StaffDemand},
        {"the fourth request", [](E& e) { e.me.EMM = 349; }, {{1, 100, 39}, {1, 4, 4}}, Counseling},
        {"morale 349", [](E& e) { e.me.EMM = 349; }, {{1, 100, 40, 59}}, StrikeThreat},
        {"morale 250", [](E& e) { e.me.EMM = 250; }, {{1, 100, 60}}, None},
        {"morale 249", [](E& e) { e.me.EMM = 249; }, {{1, 100, 69}}, StrikeThreat},
        {"morale 150", [](E& e) { e.me.EMM = 150; }, {{1, 100, 70}}, None},
        {"morale 149", [](E& e) { e.me.EMM = 149; }, {{1, 100, 79}}, StrikeThreat},
        {"low morale keeps its roll", [](E& e) { e.me.EMM = 149; }, {{1, 100, 80}, {30, 100, 60}}, Bargain},
        {"but not after a warning", [](E& e) { warn(e), e.me.EMM = 300; },
         {{1, 100, 60}, {50, 100, 71}, {1, 90, 1}}, Fire},
        {"no ranking is drawn where the level rules out a permit", [](E& e) { fill(e), e.root.g.LV = Level::Master; },
         {{1, 100, 71}, {1, 100, 60}, {1, 15, 9}, {1, 15, 8}}, AdDeal},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const Draws& draws : everyFall(c.draws)) {
            EventGame e;
            c.setup(e);
            // Taken after the setup, so that a difference at the end can only come from the choice
            // itself.
            const SaveRoot before = e.root;
            // Must come before the call, because it loads the falls and clears the list of ranges
            // asked for.
            e.expectDraws(draws);
            EXPECT_EQ(checkevent(e.game, c.prev), c.card);
            e.checkDraws();
            e.checkRecords(before, kPlayer);
        }
    }
}

TEST(Chooser, NothingComesAfterANeutralCardOrALateFollowUp) {
    for (int prev = Award; prev < End; ++prev) {
        EventGame e;
        // 100 passes the roll for a second card, which needs at least 76, and Robots is then the
        // face of the neutral die. Cards that allow no successor must give None despite these
        // falls.
        e.dice.load({100, Robots});
        const bool isLast =
            (prev >= Charity && prev <= PrivateLoan) || (prev >= DoubleOrNothing && prev <= StrikeStandoff);
        EXPECT_EQ(checkevent(e.game, prev), isLast ? None : Robots) << "after card " << prev;
    }
}

// The cards of each drawer by the faces of its die, which count from the number of the first.
const std::vector<int> kGoodCards{
    Award,       Windfall,      BuriedFind,        AheadOfSchedule, LowerPremium, GoodPress,     Bargain,      AdDeal,
    PermitOffer, LowerLoanRate, HigherSavingsRate, DoubledBid,      HappyStaff,   ForeignTrader, HigherCredit,
};
// The order matters, since a face finds its card by its distance from the first: 20 on the die
// from 16 to 31 is index 4, HigherPremium.
const std::vector<int> kBadCards{
    StrikeThreat, LowerCredit,  HigherLoanRate, LowerSavingsRate, HigherPremium, BuildingDelay,
    CostOverrun,  LaborTrouble, StaffIncident,  Repairs,          Burglary,      Confiscation,
    Vandalism,    CustomerSuit, EmployeeSuit,   BadPress,
};
const std::vector<int> kNeutralCards{
    Charity, JobsAppeal, SupremosBill, StaffPerk,  SickEmployee, StaffDemand, DiceBet,     InjuredAnimal,
    Beggar,  Robots,     SkyPirate,    PettyThief, Bribe,        Counseling,  PrivateLoan,
};

// How the chooser is led to a drawer, by a store that may get every card in it.
struct Drawer {
    Setup setup;
    int prev;
    // Only the rolls before the card's own draw; the face is appended for each game.
    std::vector<int> rolls;
    const std::vector<int>& cards;
};

// A store must be full to get a good card, and then it gets no bargain.
const Drawer kGood{[](E& e) { fill(e), e.me.EMPS = 5; }, StartOfWeek, {100, 60}, kGoodCards};
// Low pay, PUS and MNT keep LaborTrouble, BadPress and Repairs possible. Morale stays at 647,
// because at 500 or less this pay would bring StrikeThreat without a draw from the die.
const Drawer kBad{[](E& e) { e.me.EMPS = e.me.PUS = e.me.MNT = 1; }, StartOfWeek, {100, 59}, kBadCards};
// Neutral cards come as a second card, so this drawer needs a previous one, and 76 is the lowest
// roll that grants it.
const Drawer kNeutral{asItIs, Windfall, {76}, kNeutralCards};

using Setter = std::function<void(EventGame&, int)>;

// Its faces, from the number of the first card, one for each card and no more.
LoadedDice::Range dieOf(const Drawer& drawer) {
    const int first = drawer.cards.front();
    return {first, first + static_cast<int>(drawer.cards.size()) - 1};
}

// Returns the cards that don't come when their own face falls. Bargain is left out because the
// store of kGood is full and could not get it in any row.
std::set<int> cardsPassedOver(const Drawer& drawer, const Setter& set, int value) {
    const auto [first, last] = dieOf(drawer);
    std::set<int> passedOver;
    for (int face = first; face <= last; ++face) {
        EventGame e;
        // The setup goes first so that the setter can override it, as when a row lowers the EMPS
        // of 5 that kGood sets.
        drawer.setup(e);
        set(e, value);
        std::vector<int> rolls = drawer.rolls;
        rolls.push_back(face);
        e.dice.load(rolls);
        const int card = drawer.cards[face - first];
        if (checkevent(e.game, drawer.prev) != card && card != Bargain) passedOver.insert(card);
    }
    return passedOver;
}

template <typename T>
Setter own(T storeRecord::*field) {
    return [field](EventGame& e, int value) { e.me.*field = value; };
}

void setLevel(EventGame& e, int level) { e.root.g.LV = Level{level}; }
void setWeek(EventGame& e, int week) { e.root.g.GT = week; }
void setSpace(EventGame& e, int units) { fill(e), e.me.U[1] -= units; }
void setPriceOfThird(EventGame& e, int price) { e.me.UP[3] = price; }
void setOverpricedUnits(EventGame& e, int units) { e.me.UP[2] = 99'999, e.me.U[2] = units; }
// Puts CN just above one rival's. The fixture raises CN by 100 per store, so place 3 passes store
// kStoreCount - 2 and leaves two stores ahead.
void setPlace(EventGame& e, int place) { e.me.CN = e.root.p[kStoreCount + 1 - place].CN + 1; }
// Pay of 4 avoids the StrikeThreat that low morale and low pay bring without a draw, but it also
// rules out LaborTrouble, which the row therefore lists as lost before.
void setMoraleOnGoodPay(EventGame& e, int morale) { e.me.EMPS = 4, e.me.EMM = morale; }

// So many of every product, in a store that they just fill.
void setUnitsOfEach(EventGame& e, int units) {
    e.me.U = PerProduct<int>::filledWith(units);
    e.me.SS = 1;
    // Has to follow the new units, as it takes the shelf size from their total.
    e.root.g.BSS = e.me.totalStock();
}

// So the drawers above hold as many cards as the chooser's.
TEST(Chooser, HasAFaceOnTheDieForEachCardOfADrawer) {
    for (const Drawer* drawer : {&kGood, &kBad, &kNeutral}) {
        EventGame e;
        drawer->setup(e);
        e.dice.load(drawer->rolls);
        checkevent(e.game, drawer->prev);
        // Stops before the index below could run past the end if the chooser never reached the
        // card's draw.
        ASSERT_GT(e.dice.asked.size(), drawer->rolls.size());
        EXPECT_EQ(e.dice.asked[drawer->rolls.size()], dieOf(*drawer)) << "the drawer of card " << drawer->cards.front();
    }
}

TEST(Chooser, PassesOverACardJustOutsideItsCondition) {
    struct Limit {
        const Drawer& drawer;
        Setter set;
        int inside;
        int outside;
        std::set<int> cards;       // lost in that step
        // Must be complete, because the sets are compared whole; a card lost as a side effect of
        // the setter belongs here.
        std::set<int> lostBefore;  // passed over on both sides of it
    };
    // Some limits follow from the fixture: 3'030 is ten times PV[3], which is 303, and one unit
    // more loses ForeignTrader. A CN of 1'000'000 already puts the player ahead of the other
    // stores, so PermitOffer is gone on both sides of that row.
    const Limit limits[] = {
        {kGood, own(&S::PUS), 5, 4, {Award, DoubledBid}},
        {kGood, own(&S::CMP), 5, 4, {AheadOfSchedule}},
        {kGood, own(&S::CMP), 0, -1, {BuriedFind}, {AheadOfSchedule}},
        {kGood, own(&S::INR), 1'000, 999, {LowerPremium}},
        {kGood, own(&S::AD), 5, 4, {GoodPress}},
        {kGood, setLevel, 3, 2, {PermitOffer}},
        {kGood, setPlace, 3, 2, {PermitOffer}},
        {kGood, own(&S::LR), 3, 2, {LowerLoanRate}},
        {kGood, own(&S::CN), 1'000'000, 1'000'001, {HigherCredit}, {PermitOffer}},
        {kGood, own(&S::CN), 2'000'000, 2'000'001, {LowerLoanRate}, {PermitOffer, HigherCredit}},
        {kGood, own(&S::SR), 4, 5, {HigherSavingsRate}},
        {kGood, own(&S::DBL), -10, 10, {DoubledBid}},
        {kGood, own(&S::EMPS), 5, 4, {HappyStaff}},
        {kGood, setUnitsOfEach, 2, 1, {ForeignTrader}},
        {kGood, setPriceOfThird, 3'030, 3'031, {ForeignTrader}},
        {kGood, setOverpricedUnits, 1, 2, {ForeignTrader}},

        {kBad, own(&S::EMM), 750, 751, {StrikeThreat}},
        {kBad, own(&S::ML), 75'000, 74'999, {LowerCredit}},
        {kBad, own(&S::LR), 14, 15, {HigherLoanRate}},
        {kBad, own(&S::SR), 2, 1, {LowerSavingsRate}},
        {kBad, own(&S::CMP), 0, -1, {BuildingDelay, CostOverrun}},
        {kBad, own(&S::EMPS), 3, 4, {LaborTrouble}},
        {kBad, setMoraleOnGoodPay, 1, 0, {StaffIncident}, {LaborTrouble}},
        {kBad, own(&S::MNT), 2, 3, {Repairs}},
        {kBad, setUnitsOfEach, 4, 3, {Burglary}},
        {kBad, setUnitsOfEach, 3, 2, {Confiscation}, {Burglary}},
        {kBad, setPlace, 2, 1, {CustomerSuit}},
        {kBad, own(&S::PUS), 2, 3, {BadPress}},
        {kBad, own(&S::REP), 1, 0, {BadPress}},

        {kNeutral, setWeek, 10, 9, {PettyThief}},
        {kNeutral, setSpace, 1, 0, {PettyThief}},
        {kNeutral, setUnitsOfEach, 3, 2, {SkyPirate}, {PettyThief}},
    };
    for (const Limit& limit : limits) {
        // The rows have no names, so a failure gives the index, counted from 0. The subtraction
        // works only while limit is a reference into the array.
        SCOPED_TRACE(testing::Message() << "row " << &limit - limits);
        std::set<int> lost = limit.lostBefore;
        EXPECT_EQ(cardsPassedOver(limit.drawer, limit.set, limit.inside), lost);
        lost.insert(limit.cards.begin(), limit.cards.end());
        // The outer side must lose the row's cards on top of the earlier ones and nothing else:
        // MNT 2 passes over no card, MNT 3 only Repairs.
        EXPECT_EQ(cardsPassedOver(limit.drawer, limit.set, limit.outside), lost);
    }
}

}  // namespace
}  // namespace qv::test
