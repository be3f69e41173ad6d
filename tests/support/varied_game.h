// A game in which no two fields and no two stores hold the same value, as far as their ranges allow: whatever reads a
// neighbouring field, or another store's, gets a wrong number. No two rows below put the stores in the same order.
#pragma once

#include <array>
#include <utility>

#include "core/state/records.h"
#include "support/store_table.h"

namespace qv::test {
namespace varied {

// No two of these are neighbours, so an index that is off by one lands on a product that market()
// leaves off the market and whose stock fillShelves() does not set.
inline constexpr std::array kOnMarket{4, 17, 23, 31, 38, 46};
// This product and the next have to be among kOnMarket: market() compares kNotOffered with those
// alone, and a product outside them gets no stock that stores() could take away.
inline constexpr int kNotOffered = 23;  // by the wholesaler this week
inline constexpr int kSoldOut = 38;     // in the player's store

inline ProductMarket market() {
    ProductMarket market;
    for (int j : kProducts) {
        // Product 17 gets 553, 685 and 43 here. PQ stays above zero as long as j is below 60.
        market.PD[j] = 400 + 9 * j;
        market.PV[j] = 40 * j + 5;
        market.PQ[j] = 60 - j;
    }
    for (int j : kOnMarket) {
        market.FS[j] = ProductMarket::kOnMarket;
        // kNotOffered keeps its place on the market but has no units at the wholesaler, while the
        // other five get a different number each, such as 347 for product 17.
        market.FSN[j] = j != kNotOffered;
        market.PA[j] = market.FSN[j] ? 330 + j : 0;
    }
    return market;
}

// Designated initialisers must keep the order in which GameState declares its fields. The date is
// a fixed text, so the result does not depend on the day of the run.
inline GameState state() {
    return {.LV = Level::Expert,
            .GT = 26,
            .BSS = 120,
            .ADB = 9'100,
            .IMB = 2'300,
            .PUB = 2'900,
            .MNTB = 4'700,
            .TXR = 19,
            .ACW = {3, 163'000},
            .ACS = {6, 152'000},
            .ACH = 174'000,
            .WP = 10'000'000,
            .TODR = TurnRule::PublicService,
            .SCR = ResumePoint::PlayersTurn,
            .WE = WorldEvent{52},
            .WEP = 31,
            .DST = "03-14-2025",
            .tut = TutorialStep::Done,
            .PD = market()};
}

// Expects a fresh record: SPF is added to and not set, so a second call on the same store would
// count its profits twice.
inline void fillShelves(storeRecord& store, int i) {
    // As 3 and 7 share no factor, the six stores get six different values of k, none equal to the
    // store's own number.
    const int k = 3 * i % 7;  // 3, 6, 2, 5, 1, 4
    for (int j : kProducts) {
        store.UP[j] = 50 * j + 11 * k;
        store.UPL[j] = 45 * j + 13 * k;
    }
    for (int j : kOnMarket) {
        store.U[j] = j + 10 * k;
        store.UUL[j] = 110 + j + 10 * k;
        store.USL[j] = 220 + j + 10 * k;
        store.DUL[j] = j / 3 + k;
        store.COG[j] = 9 * j + k;
        // Worked out from the fields just set, which therefore come first. For product 4 in store
        // 1 that is 254 * (219 - 39) - 4 * 219 = 44,844, and SPF gathers the six results.
        store.USPF[j] = store.USL[j] * (store.UPL[j] - store.COG[j]) - store.DUL[j] * store.UPL[j];
        store.SPF += store.USPF[j];
    }
}

// The order matters: the table comes first, since the history is counted back from CNS, then the
// shelves, and last the player's exceptions, one of which overwrites what fillShelves() wrote.
inline Stores stores() {
    Stores p;
    const StoreTable set(p);
    using S = storeRecord;
    using enum Owner;
    // clang-format off
    set(&S::CH,   {      Doc,      Grix,     Quila,      Cass,     Siggy,      Zunk});
    set(&S::TOD,  {        4,         6,         2,         5,         1,         3});
    set(&S::TT,   {    false,     false,      true,     false,      true,      true});

    set(&S::CN,   {2'345'678, 1'456'789, 2'167'890, 3'278'901,   989'012, 2'890'123});
    set(&S::CNS,  {2'401'500, 2'502'600, 1'303'700, 3'104'800, 1'105'900, 2'706'100});
    set(&S::TXB,  {1'810'250, 1'220'350, 2'330'450, 1'540'550, 1'350'650,   860'750});
    set(&S::ML,   {  350'000,   275'000,   400'000,   225'000,   325'000,   450'000});
    set(&S::SR,   {        4,         2,         5,         1,         3,         2});
    set(&S::LR,   {        9,        12,         7,        11,        14,         6});
    set(&S::IPL,  {    1'847,       962,     1'253,       596,       638,     1'041});
    set(&S::TODW, {   55'820,    71'430,    38'640,    24'950,    83'160,    62'270});

    set(&S::SS,   {        7,         5,         3,         8,         2,         4});
    set(&S::SSL,  {        6,         3,         2,         5,         1,         4});
    set(&S::SSX,  {      -21,        -8,       -47,       -35,       -16,       -29});
    set(&S::CMP,  {      -27,       -42,         4,       -13,       -38,       -19});
    set(&S::CC,   {  757'500,   712'500,   502'500,   675'000,   435'000,   795'000});
    set(&S::PMT,  {        1,         0,         4,         2,         5,         3});
    set(&S::AB,   {  141'000,   118'500,   196'200,   133'400,   187'300,   109'600});
    set(&S::DBL,  {      -44,       -12,       -25,       -31,       -49,       -18});

    set(&S::AD,   {        3,         6,         1,         2,         6,         0});
    set(&S::ADL,  {  163'800,    81'900,    18'200,    91'000,   254'600,    36'400});
    set(&S::ADLL, {  109'200,   136'500,    54'600,    27'300,    72'800,   218'400});
    set(&S::IMG,  {        8,         4,        10,         1,         2,         4});
    set(&S::IMGL, {  110'400,    27'600,    46'000,    11'500,     4'600,   136'800});
    set(&S::PUS,  {       10,         1,         2,         5,         0,         2});
    set(&S::PUSL, {   87'000,     8'700,   111'600,    72'500,   129'000,    92'800});
    set(&S::MNT,  {        2,         3,         5,         4,         1,         5});
    set(&S::MNTL, {   56'400,    65'800,    47'000,    94'000,    14'100,    75'200});
    set(&S::MNTS, {       73,        95,        58,        81,        66,        42});

    set(&S::EMN,  {       68,        50,        32,        78,        22,        86});
    set(&S::EMP,  {    1'650,     1'420,     1'980,     1'730,     1'310,     1'560});
    set(&S::EMPS, {        5,         2,         4,         3,         4,         1});
    set(&S::EMPL, {  448'800,   142'000,   253'440,   404'820,   115'280,   134'160});
    set(&S::EMM,  {      640,       870,       310,       450,       960,       720});
    set(&S::EMMS, {      157,       112,       189,       134,       171,       146});

    set(&S::INR,  {    3'300,     2'700,     3'630,     2'430,     3'450,     3'993});
    set(&S::INC,  {        3,         4,         2,         1,         3,         2});
    set(&S::INL,  {   39'600,    16'200,    21'780,    48'600,    12'000,    31'944});
    set(&S::REP,  {      780,       530,       910,       290,       610,       840});
    // clang-format on

    for (int i : kStores) {
        for (int week = 1; week <= kHistoryWeeks; ++week) {
            // The last week equals CNS. Store 1 has 51,111 less for each week further back, so
            // 2,401,500 is preceded by 2,350,389, and the other stores have slopes of their own.
            p[i].GRH[week] = p[i].CNS - (kHistoryWeeks - week) * (50'000 + 1'111 * i);
        }
        fillShelves(p[i], i);
    }

    storeRecord& player = p[kPlayer];
    player.INA = 1;
    // fillShelves() has just put units here, so this has to follow the loop. Last week's figures
    // for the product stay.
    player.U[kSoldOut] = 0;
    // The first entry spells out std::pair because the list takes its element type from it; the
    // braced ones are converted. The saved prices come to 942, 1,712 and 2,537.
    for (const auto& [j, note] : {std::pair(17, DealNote::Bad), {31, DealNote::Good}, {46, DealNote::Average}}) {
        player.NT[j] = note;
        player.PS[j] = 55 * j + 7;
    }
    return p;
}

}  // namespace varied

// Doc's turn in week 26 of an Expert game in slot 4. The player is third by cash and plays fourth; store 3 is building.
inline SaveRoot variedGame() {
    // Built anew on each call and returned by value, so a test can change its game freely.
    return {.TP = 8,
            .GP = 5,
            .SFX = true,
            .MFX = false,
            .SL = {{37, 112, 64, 233, 91, 148}},
            .SLP = 4,
            .SMSG = 2,
            .HS = {{61'100, 72'200, 83'300, 94'400}},
            .RA = 1,
            .g = varied::state(),
            .p = varied::stores()};
}

}  // namespace qv::test
