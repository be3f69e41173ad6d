// News about the computer stores. An item strikes at once; the player only reads about it.
#pragma once

#include <string>

#include "core/state/game.h"
#include "core/state/sound.h"

namespace qv {
namespace news {

// The choice draws from runs of these numbers, so each kind of item stands together.
enum Number : int {
    // Good luck.
    Award = 1,
    Windfall,
    LowerPremium,
    GoodPress,
    AdDeal,
    PermitDeal,
    LowerLoanRate,
    HigherSavingsRate,
    HappyStaff,
    ForeignTrader,
    HigherCredit,

    // Bad luck.
    HigherLoanRate = 12,
    LowerSavingsRate,
    HigherPremium,
    LaborTrouble,
    StaffIncident,
    Repairs,
    Burglary,
    Confiscation,
    Vandalism,
    CustomerSuit,
    EmployeeSuit,
    BadPress,

    // The disasters, in the order of their warnings.
    FirstDisaster = 24,
    LastDisaster = 32,

    // The owner's own doing.
    Charity = 33,
    Jobs,
    SupremosBill,
    StaffPerk,
    SickEmployee,
    StaffDemand,
    DiceBet,
    InjuredAnimal,
    Beggar,
    Robots,
    Bribe,
    Counseling,
    PrivateLoan,
};

}  // namespace news

struct opEvent {
    std::string opTitle;
    std::string opText;
    Sound opSound;
};

// The item for store `op`. It only draws and changes no record.
int chooseOpEvent(const Game& game, int op);

// Lets item n strike store `op`, and reports it.
opEvent applyOpEvent(const Game& game, int op, int n);

}  // namespace qv
