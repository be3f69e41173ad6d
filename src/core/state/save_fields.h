// What a save file holds: each record's keys and the values that they may have. The writer and the reader both walk
// these lists, calling `field(key, value)` or `field(key, value, limits)` for each; a list's limits hold for each of
// its elements.
//
// The limits are far wider than any game gets, since cards push values past their usual range until the next rollover.
// They only keep out what the game cannot look up, and what would overflow an int in the weeks that follow. A code or a
// place outside its range is a fault and is refused. A figure that play can push on without end, such as the week or a
// store's cash, is held at its limit instead: the reader takes what the writer writes, so a game that loads can always
// be saved again, whatever its weeks add.
#pragma once

#include <algorithm>
#include <array>
#include <concepts>
#include <initializer_list>
#include <string_view>
#include <type_traits>

#include "core/state/records.h"

namespace qv::loadsave {

struct Between {
    double low;
    double high;

    bool allow(double value) const { return low <= value && value <= high; }
};

// A figure: the writer holds it at its limits.
struct Capped : Between {
    double held(double value) const { return std::clamp(value, low, high); }
};

struct OneOf {
    std::initializer_list<int> values;

    bool allow(double value) const { return std::ranges::count(values, value) > 0; }
};

inline constexpr Capped kBalance{-1e15, 1e15};  // a double holds every whole dollar up to here
inline constexpr Capped kAmount{0, 1e15};
inline constexpr Capped kRate{0, 1e12};  // money that the rules multiply up
inline constexpr Capped kPrice{0, 1e7};
inline constexpr Capped kSize{1, 1'000};
inline constexpr Capped kStock{0, 2e6};
inline constexpr Capped kMarketUnits{0, 1e7};
inline constexpr Capped kCount{0, 1e6};
inline constexpr Between kPercent{0, 100};
inline constexpr Capped kPoints{-10'000, 10'000};  // gauges, countdowns and rangeFlags
inline constexpr Between kStoreOrNone{0, kStoreCount};
inline constexpr Between kDateLength{0, 32};

// The texts of the tutorial's steps, in the order of TutorialStep.
inline constexpr std::array<std::string_view, 10> kTutorialSteps{
    "", "wholesaler", "store", "bank", "marketing", "labor", "building", "insurance", "endturn", "done"};

// A field of such a type is left out of the file while it has its default value.
template <typename T>
concept MayBeAbsent = std::same_as<T, TutorialStep> || std::same_as<T, ProductMarket>;

template <typename T>
concept Number = std::same_as<T, int> || std::same_as<T, double> || std::is_enum_v<T>;

// The record, const for the writer or not for the reader.
template <typename T, typename Record>
concept Is = std::same_as<std::remove_const_t<T>, Record>;

void listFields(Is<ProductMarket> auto& market, auto&& field) {
    field("FS", market.FS, OneOf{{ProductMarket::kOnMarket, ProductMarket::kNotYet}});
    field("FSN", market.FSN);
    field("PD", market.PD, kMarketUnits);
    field("PA", market.PA, kMarketUnits);
    field("PV", market.PV, Capped{0, 1e6});
    field("PQ", market.PQ, kPercent);
}

void listFields(Is<GameState> auto& g, auto&& field) {
    field("LV", g.LV, Between{code(Level::None), code(Level::Beginner)});
    field("GT", g.GT, Capped{1, 1e6});
    field("BSS", g.BSS, kSize);
    field("ADB", g.ADB, kRate);
    field("IMB", g.IMB, kRate);
    field("PUB", g.PUB, kRate);
    field("MNTB", g.MNTB, kRate);
    field("TXR", g.TXR, kPercent);
    field("AC", g.AC, Between{code(Auction::Tied), code(Auction::Open)});
    field("ACL", g.ACL);
    field("ACW", g.ACW, kStoreOrNone, kAmount);
    field("ACS", g.ACS, kStoreOrNone, kAmount);
    field("ACH", g.ACH, kAmount);
    field("WP", g.WP, kAmount);
    field("TODR", g.TODR, Between{code(TurnRule::GrowthPotential), code(TurnRule::EmployeeSalary)});
    field("SCR", g.SCR, Between{code(ResumePoint::NeverSaved), code(ResumePoint::WeekClosed)});
    field("WE", g.WE, Between{code(WorldEvent::FirstWarning), code(WorldEvent::LastQuiet)});
    field("WEP", g.WEP, Between{1, kProductCount});
    field("DST", g.DST, kDateLength);
    field("tut", g.tut);
    field("PD", g.PD);
}

void listFields(Is<storeRecord> auto& store, auto&& field) {
    field("CH", store.CH, Between{code(Owner::None), code(Owner::Grix)});
    field("TOD", store.TOD, Between{1, kStoreCount});
    field("TT", store.TT);

    field("CN", store.CN, kBalance);
    field("CNS", store.CNS, kBalance);
    field("TXB", store.TXB, kBalance);
    field("GRH", store.GRH, kBalance);
    field("ML", store.ML, kAmount);
    field("SR", store.SR, kPercent);
    field("LR", store.LR, kPercent);
    field("IPL", store.IPL, kBalance);
    field("SPF", store.SPF, kBalance);
    field("TODW", store.TODW, kAmount);

    field("SS", store.SS, kSize);
    field("SSL", store.SSL, kSize);
    field("SSX", store.SSX, kPoints);
    field("CMP", store.CMP, kPoints);
    field("CC", store.CC, kAmount);
    field("PMT", store.PMT, kCount);
    field("AB", store.AB, kAmount);
    field("DBL", store.DBL, kPoints);

    field("AD", store.AD, OneOf{{0, 1, 2, 3, 6}});
    field("ADL", store.ADL, kAmount);
    field("ADLL", store.ADLL, kAmount);
    field("IMG", store.IMG, OneOf{{1, 2, 4, 8, 10}});
    field("IMGL", store.IMGL, kAmount);
    field("PUS", store.PUS, OneOf{{0, 1, 2, 5, 10}});
    field("PUSL", store.PUSL, kAmount);
    field("MNT", store.MNT, Between{1, 5});
    field("MNTL", store.MNTL, kAmount);
    field("MNTS", store.MNTS, kPoints);

    field("EMN", store.EMN, kCount);
    field("EMP", store.EMP, kRate);
    field("EMPS", store.EMPS, Between{1, 5});
    field("EMPL", store.EMPL, kAmount);
    field("EMM", store.EMM, kPoints);
    field("EMMS", store.EMMS, kPoints);

    field("IN", store.IN);
    field("INR", store.INR, kRate);
    field("INC", store.INC, Between{1, 4});
    field("INL", store.INL, kAmount);
    field("INA", store.INA, Between{0, 4});
    field("REP", store.REP, kPoints);

    field("U", store.U, kStock);
    field("UP", store.UP, kPrice);
    field("COG", store.COG, Capped{-kPrice.high, kPrice.high});
    field("NT", store.NT, OneOf{{-1, 1, 2, 3}});
    field("PS", store.PS, kPrice);
    field("USL", store.USL, kStock);
    field("UUL", store.UUL, kStock);
    field("DUL", store.DUL, kStock);
    field("UPL", store.UPL, kPrice);
    field("USPF", store.USPF, kBalance);
}

void listFields(Is<SaveRoot> auto& myData, auto&& field) {
    field("TP", myData.TP, kCount);
    field("GP", myData.GP, kCount);
    field("SFX", myData.SFX);
    field("MFX", myData.MFX);
    field("SL", myData.SL, Between{0, kUsedSlotMarks.high});
    field("SLP", myData.SLP, Between{0, kSlotCount});
    field("SMSG", myData.SMSG, kPoints);
    field("g", myData.g);
    field("p", myData.p);
    field("HS", myData.HS, kAmount);
    field("RA", myData.RA, kPoints);
}

template <typename T>
concept Record = Is<T, ProductMarket> || Is<T, GameState> || Is<T, storeRecord> || Is<T, SaveRoot>;

}  // namespace qv::loadsave
