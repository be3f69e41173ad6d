// News about the computer stores. An item strikes at once; the player only reads about it.
#pragma once

#include <string>

#include "core/state/game.h"
#include "core/state/sound.h"

namespace qv {
namespace news {

// The choice draws from runs of these numbers, so a new item goes last among its kind.
enum Number : int {
    // Good luck, from 1.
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

    // Bad luck, from 12.
    HigherLoanRate,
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

    // The disasters, from 24, in the order of their warnings.
    FirstDisaster,
    LastDisaster = FirstDisaster + code(WorldEvent::LastWarning) - code(WorldEvent::FirstWarning),

    // The owner's own doing, from 33.
    Charity,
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

    End,  // one past the last item
};

}  // namespace news

struct opEvent {
    std::string opTitle;
    std::string opText;
    Sound opSound;
};

// Lists the items by number, as the first item reported would. Throws std::logic_error where two share a number.
void listRivalNews();

// The item for store `op`. It only draws and changes no record.
int chooseOpEvent(const Game& game, int op);

// Lets item n strike store `op`, and reports it.
opEvent applyOpEvent(const Game& game, int op, int n);

}  // namespace qv
