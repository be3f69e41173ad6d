// The small codes of the records. Their numbers stand in the save files and must never change.
#pragma once

namespace qv {

// A lower code is a harder game. `None` belongs to the placeholder game of a fresh installation.
enum class Level { None = 0, Master = 1, Expert = 2, Intermediate = 3, Beginner = 4 };

enum class Owner { None = 0, Quila = 1, Cass = 2, Siggy = 3, Zunk = 4, Doc = 5, Grix = 6 };

enum class Auction { Tied = -1, None = 0, Open = 1 };

// Where a saved game is taken up again.
enum class ResumePoint { NeverSaved = 0, PlayersTurn = 1, WeekClosed = 2 };

enum class DealNote { None = -1, Good = 1, Average = 2, Bad = 3 };

// What the week's turn order is based on.
enum class TurnRule {
    GrowthPotential = 1,
    WholesaleSpending,
    StoreImage,
    Wealthiest,
    Advertising,
    Reputation,
    PublicService,
    EmployeeMorale,
    StoreSize,
    Maintenance,
    EmployeeSalary,
};

// The game-wide event of a week. Every number from 1 to 75 is a value; only the landmarks have names.
enum class WorldEvent {
    FirstWarning = 1,
    LastWarning = 9,
    QualityUp = 10,
    QualityDown = 11,
    DemandUp = 12,
    DemandDown = 13,
    DemandSpike = 14,
    DemandFall = 15,
    TaxHike = 16,
    TaxCut = 17,
    FirstQuiet = 18,
    LastQuiet = 75,
};

// The place that the first game's tutorial sends the player to next. Saved as text; `None` is not saved at all.
enum class TutorialStep { None, Wholesaler, Store, Bank, Marketing, Labor, Building, Insurance, EndTurn, Done };

template <typename Code>
constexpr int code(Code value) {
    return static_cast<int>(value);
}

}  // namespace qv
