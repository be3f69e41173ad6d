// Everything that the game remembers. A field's name is its key in the save files, and its default is its start value
// unless a new game draws one.
//
// Several yes/no states are kept as a random number in one of two ranges (a rangeFlag). Ask the named question, such as
// `onStrike()`, rather than testing the number.
#pragma once

#include <string>

#include "core/state/codes.h"
#include "core/state/dice.h"
#include "core/state/one_based.h"

namespace qv {

using Money = double;  // dollars; whole but for the few places where a rule leaves a fraction

inline constexpr int kStoreCount = 6;
inline constexpr int kProductCount = 50;
inline constexpr int kSlotCount = 6;
inline constexpr int kHistoryWeeks = 16;
inline constexpr int kFullGauge = 1000;  // of morale and of reputation
inline constexpr int kPlayer = 1;        // the player's store; the others are the computer's

// What the rangeFlags and a few other fields are drawn from; the fields below tell which.
inline constexpr DrawRange kGrowthMarks{1, 50};
inline constexpr DrawRange kIdleMarks{10, 50};
inline constexpr DrawRange kDoubledBidMarks{10, 50};
inline constexpr DrawRange kOpenMarks{100, 200};
inline constexpr DrawRange kStruckMarks{1, 99};
inline constexpr DrawRange kStrikeMorale{110, 200};
inline constexpr DrawRange kUsedSlotMarks{151, 300};
inline constexpr DrawRange kEmptySlotMarks{1, 150};
inline constexpr DrawRange kExpansionSteps{10, 25};

// A gauge's points as a share of the full gauge in percent, unrounded.
inline double gaugePercent(int points) { return points * (100.0 / kFullGauge); }

inline constexpr auto kStores = numbers<1, kStoreCount>();
inline constexpr auto kComputerStores = numbers<2, kStoreCount>();
inline constexpr auto kProducts = numbers<1, kProductCount>();
inline constexpr auto kSlots = numbers<1, kSlotCount>();

template <typename T>
using PerStore = OneBased<T, kStoreCount>;
template <typename T>
using PerProduct = OneBased<T, kProductCount>;

constexpr Money wholesaleCost(int product) { return 10.0 * product; }

struct ProductMarket {
    static constexpr int kOnMarket = 222;
    static constexpr int kNotYet = -222;

    PerProduct<int> FS = PerProduct<int>::filledWith(kNotYet);  // on the market, or not yet
    PerProduct<bool> FSN;                                       // offered by the wholesaler this week
    PerProduct<int> PD;                                         // demand in units a week
    PerProduct<int> PA;                                         // units that the wholesaler still offers
    PerProduct<Money> PV;                                       // reference retail value, never shown
    PerProduct<int> PQ;                                         // defect rate in percent

    bool onMarket(int product) const { return FS[product] != kNotYet; }
    // Whether any product from `first` up is on the market. None at all is in the placeholder game.
    bool anyOnMarket(int first = 1) const;
    // Where a draw among the dear products starts. A young market may have none yet, and then any product will do.
    int firstDearProduct() const { return anyOnMarket(30) ? 30 : 1; }

    bool operator==(const ProductMarket&) const = default;
};

struct Bid {
    int store = 0;
    Money amount = 0;

    bool operator==(const Bid&) const = default;
};

struct GameState {
    Level LV = Level::None;                     // difficulty
    int GT = 1;                                 // week
    int BSS = 100;                              // shelf units per step of store size
    Money ADB = 10'000;                         // weekly cost base of advertising
    Money IMB = 2'500;                          // weekly cost base of store image
    Money PUB = 2'500;                          // weekly cost base of public service
    Money MNTB = 5'000;                         // weekly cost base of maintenance
    int TXR = 20;                               // quarterly tax in percent
    Auction AC = Auction::None;                 // the permit auction
    bool ACL = false;                           // this week's start decided an auction
    Bid ACW;                                    // its winner and counted bid
    Bid ACS;                                    // its runner-up and counted bid
    Money ACH = 125'000;                        // highest counted winning bid so far
    Money WP = 5'000'000;                       // winning point
    TurnRule TODR = TurnRule::GrowthPotential;  // this week's turn-order rule
    ResumePoint SCR = ResumePoint::NeverSaved;  // where the game is taken up again
    WorldEvent WE = WorldEvent{48};             // this week's game-wide event
    int WEP = 1;                                // the product that it names
    std::string DST;                            // date of the last save
    TutorialStep tut = TutorialStep::None;      // the first game's tutorial
    ProductMarket PD;                           // the market; not saved while it is empty

    bool isHard() const { return LV == Level::Expert || LV == Level::Master; }
    bool isTaxWeek() const { return GT % 12 == 0; }
    bool auctionIsOpen() const { return AC != Auction::None; }
    bool isWarningWeek() const { return WE <= WorldEvent::LastWarning; }
    bool hasNews() const { return WE < WorldEvent::FirstQuiet; }

    bool operator==(const GameState&) const = default;
};

struct storeRecord {
    // Identity and turn.
    Owner CH = Owner::None;  // the owner
    int TOD = 1;             // place in this week's turn order
    bool TT = false;         // has taken its turn this week

    // Money and bank.
    Money CN = 0;                        // cash; below 0 it is the loan
    Money CNS = 0;                       // cash at the start of the week
    Money TXB = 0;                       // cash at the last tax time
    OneBased<Money, kHistoryWeeks> GRH;  // week-start cash, oldest first
    Money ML = 200'000;                  // credit limit
    int SR = 5;                          // savings rate in percent a year
    int LR = 4;                          // loan rate in percent a week
    Money IPL = 0;                       // last interest: earned above 0, paid below
    Money SPF = 0;                       // last week's sales profit
    Money TODW = 0;                      // wholesale purchases this week

    // Size, building and permits.
    int SS = 1;     // size in steps
    int SSL = 1;    // size at the last expense payment or rollover
    int SSX = -1;   // kGrowthMarks when it grew at this rollover, else negated
    int CMP = -33;  // weeks of construction left; idle below 0, at kIdleMarks negated
    Money CC = 0;   // cost of starting an expansion this week
    int PMT = 0;    // building permits held
    Money AB = 0;   // sealed bid in the open auction
    int DBL = -33;  // kDoubledBidMarks when the next bid counts double, else negated

    // Budget levels, and what the last expense payment booked for each.
    int AD = 2;      // advertising level
    Money ADL = 0;   // advertising booked, ad deals included
    Money ADLL = 0;  // last week's advertising, kept for the reports
    int IMG = 4;     // store-image level
    Money IMGL = 0;  // store image booked
    int PUS = 2;     // public-service level
    Money PUSL = 0;  // public service booked
    int MNT = 3;     // maintenance level
    Money MNTL = 0;  // maintenance booked
    int MNTS = 60;   // condition of the store, 0..100

    // Staff.
    int EMN = 10;               // employees
    Money EMP = 1'500;          // salary base per employee and week
    int EMPS = 3;               // pay scale, 1..5
    Money EMPL = 0;             // wages booked
    int EMM = 500;              // morale, 0..kFullGauge; kStrikeMorale negated during a strike
    int EMMS = kOpenMarks.low;  // kOpenMarks while open, kStruckMarks while closed by a strike

    // Insurance and reputation.
    bool IN = false;    // insured this week
    Money INR = 3'000;  // premium per premium level and size step
    int INC = 2;        // this week's premium level, 1..4
    Money INL = 0;      // premium paid this week
    int INA = 0;        // highest premium level at which cover is bought automatically; 0 is off
    int REP = 500;      // reputation, 0..kFullGauge

    // Per product.
    PerProduct<int> U;                                                           // units in stock
    PerProduct<Money> UP;                                                        // retail price
    PerProduct<Money> COG;                                                       // average cost of a unit
    PerProduct<DealNote> NT = PerProduct<DealNote>::filledWith(DealNote::None);  // the player's note
    PerProduct<Money> PS;                                                        // price saved with the note; 0 is none
    PerProduct<int> USL;     // units sold last week, returns included
    PerProduct<int> UUL;     // units left unsold last week
    PerProduct<int> DUL;     // units returned last week
    PerProduct<Money> UPL;   // price charged last week
    PerProduct<Money> USPF;  // profit made last week

    Money spendable() const { return CN + ML; }
    bool isBankrupt() const { return CN < 0 && ML < -CN; }
    bool onStrike() const { return EMMS < kOpenMarks.low; }
    bool sells(int product) const { return !onStrike() && U[product] > 0; }
    bool isBuilding() const { return CMP > 0; }
    bool isIdle() const { return CMP < 0; }  // no construction runs or is about to finish
    bool hasGrown() const { return SSX > 0; }
    bool bidCountsDouble() const { return DBL > 0; }
    // The part of a price that the cash does not cover.
    Money loanFor(Money price) const { return CN > 0 ? price - CN : price; }
    Money premium() const;  // of this week's insurance
    // At a price step; the weekly draw takes one from kExpansionSteps.
    Money expansionCost(int step) const { return step * 7'500.0 * SS + 75'000; }
    int totalStock() const;

    bool operator==(const storeRecord&) const = default;
};

using Stores = PerStore<storeRecord>;

template <typename T>
PerStore<T> fieldOfEach(const Stores& p, T storeRecord::*field) {
    PerStore<T> values;
    for (int i : kStores) values[i] = p[i].*field;
    return values;
}

inline int storeCapacity(const GameState& g, const storeRecord& store) { return store.SS * g.BSS; }
inline int freeSpace(const GameState& g, const storeRecord& store) {
    return storeCapacity(g, store) - store.totalStock();
}

// One per installation.
struct SaveRoot {
    int TP = 0;                    // how often a product's information was opened
    int GP = 0;                    // games started
    bool SFX = true;               // sound effects on
    bool MFX = true;               // music on
    OneBased<int, kSlotCount> SL;  // slot markers: kUsedSlotMarks or kEmptySlotMarks
    int SLP = 0;                   // the open slot; 0 before the first game
    int SMSG = 0;                  // how often the slots-full notice was shown; below 0 for never again
    OneBased<Money, 4> HS;         // best score by level code
    int RA = 0;                    // how often the player was asked for a rating; -1 after a yes
    GameState g;                   // the open game
    Stores p;                      // its stores

    bool isFirstGame() const { return GP < 2; }
    bool slotIsUsed(int slot) const { return SL[slot] >= kUsedSlotMarks.low; }

    bool operator==(const SaveRoot&) const = default;
};

}  // namespace qv
