#pragma once

#include "core/rules/week_start.h"
#include "core/state/codes.h"

namespace qv::card {

// A card keeps its number for good, so a new one goes at the end, whatever its kind.
enum Number : int {
    None = -333,      // endTurnChain closes the week on anything below 1
    StartOfWeek = 0,  // what it tells the chooser before any card has been shown

    // Good events, from 1.
    Award,
    Windfall,
    BuriedFind,
    AheadOfSchedule,
    LowerPremium,
    GoodPress,
    Bargain,
    AdDeal,
    PermitOffer,
    LowerLoanRate,
    HigherSavingsRate,
    DoubledBid,
    HappyStaff,
    ForeignTrader,
    HigherCredit,

    // Bad events, from 16.
    StrikeThreat,
    LowerCredit,
    HigherLoanRate,
    LowerSavingsRate,
    HigherPremium,
    BuildingDelay,
    CostOverrun,
    LaborTrouble,
    StaffIncident,
    Repairs,
    Burglary,
    Confiscation,
    Vandalism,
    CustomerSuit,
    EmployeeSuit,
    BadPress,

    // Disasters, from 32, in the order of their warnings.
    Tornado,
    Storm,
    Earthquake,
    Freeze,
    Fire,
    Spores,
    BlubberWorm,
    EarthTumor,
    Vuggle,

    // Neutral requests and offers, from 41.
    Charity,
    JobsAppeal,
    SupremosBill,
    StaffPerk,
    SickEmployee,
    StaffDemand,
    DiceBet,
    InjuredAnimal,
    Beggar,
    Robots,
    SkyPirate,
    PettyThief,
    Bribe,
    Counseling,
    PrivateLoan,

    // Follow-ups, from 56.
    Insured,
    NotCovered,
    StrikeVote,
    CustomerVerdict,
    EmployeeVerdict,
    CharityReply,
    JobsReply,
    SupremosReply,
    PerkReply,
    SickEmployeeReply,
    DemandReply,
    DiceRoll,
    DoubleOrNothing,
    PetSociety,
    Repayment,
    RobotsReply,
    PoliceSting,
    Busted,
    Exposed,
    Harmony,

    // News at the start of a week, from 76, in the order of the game-wide events.
    TornadoWarning,
    StormWarning,
    EarthquakeWarning,
    FreezeWarning,
    FireWarning,
    SporesWarning,
    BlubberWormWarning,
    EarthTumorWarning,
    VuggleWarning,
    QualityUp,
    QualityDown,
    DemandUp,
    DemandDown,
    DemandSpike,
    DemandFall,
    TaxHike,
    TaxCut,

    // A strike under way, from 93.
    StrikeSettlement,
    StrikeStandoff,

    End,  // one past the last card
};

// The chooser's dice and the week's news lean on these numbers, so no card may move.
static_assert(StrikeThreat == 16 && Tornado == 32 && Charity == 41 && Insured == 56 && TornadoWarning == 76 &&
                  StrikeSettlement == 93 && StrikeStandoff == 94,
              "a new card goes just before End");

constexpr bool isDisaster(int n) { return n >= Tornado && n <= Vuggle; }
constexpr bool isVerdict(int n) { return n == CustomerVerdict || n == EmployeeVerdict; }
constexpr bool isNews(int n) { return n >= TornadoWarning && n <= TaxCut; }
constexpr bool isProductNews(int n) { return n >= QualityUp && n <= DemandFall; }

constexpr int disasterAfter(WorldEvent warning) { return Tornado + code(warning) - code(WorldEvent::FirstWarning); }

// Every game-wide event has its news card, and every warning its disaster.
static_assert(newsCardOf(WorldEvent::FirstWarning) == TornadoWarning);
static_assert(newsCardOf(WorldEvent::QualityUp) == QualityUp);
static_assert(newsCardOf(WorldEvent::FirstQuiet) == TaxCut + 1);
static_assert(disasterAfter(WorldEvent::LastWarning) == Vuggle);

}  // namespace qv::card
