#pragma once

#include "core/state/codes.h"

namespace qv::card {

// The chooser draws from runs of these numbers, so each kind of card stands together.
enum Number : int {
    None = -333,
    StartOfWeek = 0,  // what the chooser is told before any card has been shown

    // Good events.
    Award = 1,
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

    // Bad events.
    StrikeThreat = 16,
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

    // Disasters, in the order of their warnings.
    Tornado = 32,
    Storm,
    Earthquake,
    Freeze,
    Fire,
    Spores,
    BlubberWorm,
    EarthTumor,
    Vuggle,

    // Neutral requests and offers.
    Charity = 41,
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

    // Follow-ups.
    Insured = 56,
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

    // News at the start of a week, in the order of the game-wide events.
    TornadoWarning = 76,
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

    // A strike under way.
    StrikeSettlement = 93,
    StrikeStandoff,
};

constexpr bool isDisaster(int n) { return n >= Tornado && n <= Vuggle; }
constexpr bool isNeutral(int n) { return n >= Charity && n <= PrivateLoan; }
constexpr bool isVerdict(int n) { return n == CustomerVerdict || n == EmployeeVerdict; }
constexpr bool isNews(int n) { return n >= TornadoWarning && n <= TaxCut; }
constexpr bool isProductNews(int n) { return n >= QualityUp && n <= DemandFall; }

constexpr int disasterAfter(WorldEvent warning) { return Tornado + code(warning) - code(WorldEvent::FirstWarning); }

}  // namespace qv::card
