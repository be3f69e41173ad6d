// Save files as players already have them: the game must read each one to the very records that were saved, and
// writing those records must give the same text again.
//
// The files in saved/ stand for saves on players' disks, and nobody can write those again. So never regenerate them to
// make this test pass: when it fails, the change that it caught would spoil every such save. A change of the format
// needs a reader for today's files, and these files stay to test that reader.
//
// The records that the files must give are built here by field name, or by the game's own set-up with fixed dice, and
// never through the list of keys that the reader and writer share.
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <type_traits>

#include "core/state/game_init.h"
#include "core/state/loadsave.h"
#include "core/state/save_json.h"
#include "support/store_table.h"
#include "support/temp_folder.h"

namespace qv {
namespace {

namespace fs = std::filesystem;
using loadsave::SavedGame;

const fs::path kSaved = QUARVELIA_SAVED;

// Each step of the tutorial under its name in the files. A game without the tutorial has no step in its file at all.
constexpr std::pair<TutorialStep, const char*> kSteps[] = {
    {TutorialStep::None, "none"},         {TutorialStep::Wholesaler, "wholesaler"}, {TutorialStep::Store, "store"},
    {TutorialStep::Bank, "bank"},         {TutorialStep::Marketing, "marketing"},   {TutorialStep::Labor, "labor"},
    {TutorialStep::Building, "building"}, {TutorialStep::Insurance, "insurance"},   {TutorialStep::EndTurn, "endturn"},
    {TutorialStep::Done, "done"},
};

const char* nameOf(TutorialStep step) {
    const auto* named = std::ranges::find(kSteps, step, &std::pair<TutorialStep, const char*>::first);
    return named == std::end(kSteps) ? "(no such step)" : named->second;
}

// A newcomer's first game, as the title screen builds it and the choice of a character starts it, in week 1. The
// player has bought twenty units of each starting product and priced one of them. The market and the stores' flags are
// the set-up's draws from these dice, whose order never changes either.
SavedGame firstGame(TutorialStep step) {
    SeededDice dice(2025);
    SaveRoot myData;
    myData.SLP = 1;
    Game game(myData, dice);
    game_init::build(game, Level::Beginner);
    game.g.tut = step;
    game_init::start(game, Owner::Cass);
    game.g.DST = "09-14-2025";

    storeRecord& store = game.player;
    for (int j : kProducts) {
        if (game.market.FS[j] != ProductMarket::kOnMarket) continue;
        store.U[j] = 20;
        store.COG[j] = 10 * j;
        game.market.PA[j] -= 20;
        store.TODW += 200 * j;
    }
    store.CN -= store.TODW;
    const int priced =
        *std::ranges::find(kProducts, ProductMarket::kOnMarket, [&](int j) { return game.market.FS[j]; });
    store.UP[priced] = store.PS[priced] = 65 * priced + 5;
    store.NT[priced] = DealNote::Good;
    return {game.g, game.p};
}

// Week 163 of an Intermediate game in slot 4, at Siggy's turn. Every product is on the market, last week's permit
// auction was tied and is bid again, Siggy's staff are on strike while the store is being enlarged, and cards have
// left their marks: a credit line cut, premiums raised by a tenth twice, a store short of two employees, a bid that
// counts double, a cost of goods below zero.
ProductMarket lateMarket() {
    ProductMarket market;
    for (int j : kProducts) {
        market.FS[j] = ProductMarket::kOnMarket;
        market.FSN[j] = j % 4 != 0;
        market.PD[j] = 60 + j * 53 % 240;
        market.PA[j] = market.FSN[j] ? 40 + j * 29 % 180 : 0;
        market.PV[j] = 5 * j * (8 + j * 7 % 11);
        market.PQ[j] = j * 13 % 61;
    }
    return market;
}

GameState lateState() {
    return {.LV = Level::Intermediate,
            .GT = 163,
            .TXR = 27,
            .AC = Auction::Tied,
            .ACL = true,
            .ACW = {3, 187'500},
            .ACS = {5, 187'500},
            .ACH = 212'000,
            .WP = 15'000'000,
            .TODR = TurnRule::Reputation,
            .SCR = ResumePoint::PlayersTurn,
            .WE = WorldEvent::DemandSpike,
            .WEP = 47,
            .DST = "11-02-2025",
            .tut = TutorialStep::Done,
            .PD = lateMarket()};
}

void fillShelves(storeRecord& store, int i) {
    for (int j : kProducts) {
        const bool inStock = j % 5 == i % 5;
        const bool sold = j % 3 == i % 3;
        store.U[j] = inStock ? 2 + j / 2 : 0;
        store.UP[j] = 48 * j + 7 * i + j * i % 13;
        store.COG[j] = inStock || sold ? 10 * j + (i + j) % 4 : 0;
        if (!sold) continue;
        store.USL[j] = 30 + j * i % 40;
        store.UUL[j] = (j + i) % 9;
        store.DUL[j] = store.USL[j] / 7;
        store.UPL[j] = store.UP[j] - 5 * i;
        store.USPF[j] = store.USL[j] * (store.UPL[j] - store.COG[j]) - store.DUL[j] * store.UPL[j];
        store.SPF += store.USPF[j];
    }
}

Stores lateStores() {
    Stores p;
    const test::StoreTable set(p);
    using S = storeRecord;
    using enum Owner;
    // clang-format off
    set(&S::CH,   {    Siggy,      Zunk,       Doc,       Grix,     Quila,      Cass});
    set(&S::TOD,  {        4,         2,         6,          1,         3,         5});
    set(&S::TT,   {    false,      true,     false,       true,      true,     false});

    set(&S::CN,   {4'812'337, 7'090'214,  -182'650, 11'264'905, 2'377'118,   958'402});
    set(&S::CNS,  {4'790'115, 7'011'870,  -140'300, 11'198'452, 2'366'004, 1'020'775});
    set(&S::TXB,  {4'102'660, 6'250'310,   310'420,  9'870'115, 2'015'930, 1'480'006});
    set(&S::ML,   {  200'000,   225'000,   150'000,    275'000,   200'000,   250'000});
    set(&S::SR,   {        3,         5,         1,          4,         2,         5});
    set(&S::LR,   {        6,         4,        15,          2,         9,         3});
    set(&S::IPL,  {    1'850,     2'729,   -21'046,      4'335,       914,       368});
    set(&S::TODW, {   61'240,    97'330,         0,    143'560,    88'010,         0});

    set(&S::SS,   {        6,         9,         3,         12,         5,         4});
    set(&S::SSL,  {        6,         8,         3,         12,         5,         4});
    set(&S::SSX,  {      -17,        38,        -4,        -45,       -29,       -11});
    set(&S::CMP,  {        9,       -40,       -33,        -13,       -50,       -10});
    set(&S::CC,   {  705'000, 1'560'000,   300'000,  2'325'000,   712'500,   405'000});
    set(&S::PMT,  {        1,         0,         2,          3,         0,         1});
    set(&S::AB,   {        0,   190'000,         0,    205'500,   176'000,         0});
    set(&S::DBL,  {      -18,       -44,       -10,         27,       -50,       -31});

    set(&S::AD,   {        3,         6,         0,          2,         1,         3});
    set(&S::ADL,  {  192'500,   540'000,         0,    240'000,    50'000,   120'000});
    set(&S::ADLL, {  175'000,   540'000,    30'000,    240'000,    50'000,    80'000});
    set(&S::IMG,  {        8,        10,         1,          2,         4,         8});
    set(&S::IMGL, {  120'000,   225'000,     7'500,     60'000,    50'000,    80'000});
    set(&S::PUS,  {        5,        10,         0,          2,         1,         2});
    set(&S::PUSL, {   75'000,   225'000,         0,     60'000,    12'500,    20'000});
    set(&S::MNT,  {        4,         5,         1,          3,         2,         3});
    set(&S::MNTL, {  120'000,   225'000,    15'000,    180'000,    50'000,    60'000});
    set(&S::MNTS, {       90,        90,        90,         90,        90,        90});

    set(&S::EMN,  {       58,        90,        30,        118,        50,        40});
    set(&S::EMP,  {    1'725,     1'650,     1'500,      1'890,     1'575,     1'620});
    set(&S::EMPS, {        4,         5,         1,          3,         2,         3});
    set(&S::EMPL, {        0,   742'500,    45'000,    669'060,   157'500,   194'400});
    set(&S::EMM,  {     -163,       812,       240,        655,     1'000,       433});
    set(&S::EMMS, {       42,       187,       121,        156,       100,       199});

    set(&S::IN,   {     true,     false,     false,       true,      true,     false});
    set(&S::INR,  {3630.000000000001, 3'000, 3300.0000000000005, 2'700, 3'000, 3'000});
    set(&S::INC,  {        3,         1,         4,          2,         3,         1});
    set(&S::INL,  {   65'341,         0,         0,     64'800,    45'000,         0});
    set(&S::INA,  {        3,         0,         0,          0,         0,         0});
    set(&S::REP,  {      742,     1'000,       118,        896,       537,       655});
    // clang-format on

    const int weekly[] = {21'500, 38'250, 9'800, 55'125, 13'400, -6'750};
    for (int i : kStores) {
        for (int week = 1; week <= kHistoryWeeks; ++week) {
            p[i].GRH[week] = p[i].CNS - (kHistoryWeeks - week) * (weekly[i - 1] + 1'000 * ((7 * week + i) % 11));
        }
        fillShelves(p[i], i);
    }
    p[2].COG[7] = -35;

    storeRecord& player = p[kPlayer];
    for (const auto& [j, note] : {std::pair(12, DealNote::Good), {29, DealNote::Bad}, {44, DealNote::Average}}) {
        player.NT[j] = note;
        player.PS[j] = 55 * j + 3;
    }
    return p;
}

// A player of long standing with music off, who has won on three levels and declined twice to rate the game.
SaveRoot veteran() {
    return {.TP = 37,
            .GP = 7,
            .SFX = true,
            .MFX = false,
            .SL = {{151, 57, 118, 276, 9, 150}},
            .SLP = 4,
            .SMSG = 2,
            .HS = {{0, 6'250'000, 8'410'500, 5'120'750}},
            .RA = 2,
            .g = lateState(),
            .p = lateStores()};
}

std::string show(bool value) { return value ? "true" : "false"; }
std::string show(const std::string& text) { return '"' + text + '"'; }
std::string show(TutorialStep step) { return nameOf(step); }
std::string show(const Bid& bid) { return fmt::format("[{}, {}]", bid.store, bid.amount); }
template <typename T>
std::string show(T value) {
    if constexpr (std::is_enum_v<T>) {
        return fmt::format("{}", code(value));
    } else {
        return fmt::format("{}", value);
    }
}

// Each value that the file gave otherwise than it was saved, one line each, by its key: lists count from 1. A record
// that could not be read at all differs in nearly every field, so only the first few are told.
class Differences {
public:
    std::string told() const {
        if (count_ == 0) return "in a field that this test does not list\n";
        return count_ <= kShown ? lines_ : fmt::format("{}and {} more\n", lines_, count_ - kShown);
    }

    template <typename T>
    void compare(const std::string& key, const T& read, const T& saved) {
        if (read == saved || ++count_ > kShown) return;
        lines_ += fmt::format("{}: read {}, saved {}\n", key, show(read), show(saved));
    }

    template <typename T, int N>
    void compare(const std::string& key, const OneBased<T, N>& read, const OneBased<T, N>& saved) {
        for (int k = 1; k <= N; ++k) compare(fmt::format("{}[{}]", key, k), read[k], saved[k]);
    }

    void compare(const std::string& key, const Stores& read, const Stores& saved) {
        for (int i : kStores) compare(fmt::format("{}[{}]", key, i), read[i], saved[i]);
    }

// The key of a field of the record R, and the field.
#define QV_KEY(field) #field, &R::field

    void compare(const std::string& key, const ProductMarket& read, const ProductMarket& saved) {
        using R = ProductMarket;
        compareFields(key + ".", read, saved, QV_KEY(FS), QV_KEY(FSN), QV_KEY(PD), QV_KEY(PA), QV_KEY(PV), QV_KEY(PQ));
    }

    void compare(const std::string& key, const GameState& read, const GameState& saved) {
        using R = GameState;
        compareFields(key.empty() ? "" : key + ".", read, saved, QV_KEY(LV), QV_KEY(GT), QV_KEY(BSS), QV_KEY(ADB),
                      QV_KEY(IMB), QV_KEY(PUB), QV_KEY(MNTB), QV_KEY(TXR), QV_KEY(AC), QV_KEY(ACL), QV_KEY(ACW),
                      QV_KEY(ACS), QV_KEY(ACH), QV_KEY(WP), QV_KEY(TODR), QV_KEY(SCR), QV_KEY(WE), QV_KEY(WEP),
                      QV_KEY(DST), QV_KEY(tut), QV_KEY(PD));
    }

    void compare(const std::string& key, const storeRecord& read, const storeRecord& saved) {
        using R = storeRecord;
        compareFields(key + ".", read, saved, QV_KEY(CH), QV_KEY(TOD), QV_KEY(TT), QV_KEY(CN), QV_KEY(CNS), QV_KEY(TXB),
                      QV_KEY(GRH), QV_KEY(ML), QV_KEY(SR), QV_KEY(LR), QV_KEY(IPL), QV_KEY(SPF), QV_KEY(TODW),
                      QV_KEY(SS), QV_KEY(SSL), QV_KEY(SSX), QV_KEY(CMP), QV_KEY(CC), QV_KEY(PMT), QV_KEY(AB),
                      QV_KEY(DBL), QV_KEY(AD), QV_KEY(ADL), QV_KEY(ADLL), QV_KEY(IMG), QV_KEY(IMGL), QV_KEY(PUS),
                      QV_KEY(PUSL), QV_KEY(MNT), QV_KEY(MNTL), QV_KEY(MNTS), QV_KEY(EMN), QV_KEY(EMP), QV_KEY(EMPS),
                      QV_KEY(EMPL), QV_KEY(EMM), QV_KEY(EMMS), QV_KEY(IN), QV_KEY(INR), QV_KEY(INC), QV_KEY(INL),
                      QV_KEY(INA), QV_KEY(REP), QV_KEY(U), QV_KEY(UP), QV_KEY(COG), QV_KEY(NT), QV_KEY(PS), QV_KEY(USL),
                      QV_KEY(UUL), QV_KEY(DUL), QV_KEY(UPL), QV_KEY(USPF));
    }

    void compare(const std::string&, const SaveRoot& read, const SaveRoot& saved) {
        using R = SaveRoot;
        compareFields("", read, saved, QV_KEY(TP), QV_KEY(GP), QV_KEY(SFX), QV_KEY(MFX), QV_KEY(SL), QV_KEY(SLP),
                      QV_KEY(SMSG), QV_KEY(HS), QV_KEY(RA), QV_KEY(g), QV_KEY(p));
    }

#undef QV_KEY

private:
    static constexpr int kShown = 12;

    template <typename R, typename T, typename... More>
    void compareFields(const std::string& in, const R& read, const R& saved, const char* key, T R::*field,
                       More... more) {
        compare(in + key, read.*field, saved.*field);
        if constexpr (sizeof...(more) > 0) compareFields(in, read, saved, more...);
    }

    std::string lines_;
    int count_ = 0;
};

template <typename Record>
void expectAsSaved(const std::string& file, const Record& read, const Record& saved) {
    if (read == saved) return;
    Differences differences;
    differences.compare("", read, saved);
    ADD_FAILURE() << file << " reads otherwise than it was saved:\n" << differences.told();
}

std::string textOf(const fs::path& file) {
    return (std::ostringstream() << std::ifstream(file, std::ios::binary).rdbuf()).str();
}

// Today's writer must give the kept text byte for byte. Where it does not, tells the key nearest before the first
// difference and shows both texts around it.
void expectWrittenTheSame(const std::string& file, const std::string& written) {
    const std::string kept = textOf(kSaved / file);
    if (kept == written) return;
    const auto at = static_cast<std::size_t>(std::ranges::mismatch(kept, written).in1 - kept.begin());
    const std::size_t keyEnd = kept.rfind("\":", at);
    const std::size_t keyStart = keyEnd == std::string::npos ? keyEnd : kept.rfind('"', keyEnd - 1);
    const std::string key = keyStart == std::string::npos ? "(none)" : kept.substr(keyStart, keyEnd - keyStart + 1);
    const std::size_t from = at < 30 ? 0 : at - 30;
    ADD_FAILURE() << file << " is written otherwise from byte " << at << " on, near the key " << key
                  << ":\n  kept:    " << kept.substr(from, 70) << "\n  written: " << written.substr(from, 70);
}

// A player's folder, with kept files copied in under the names that the game gives them: the game moves aside a file
// that it cannot use.
class PlayersFolder {
public:
    void put(const std::string& kept, const std::string& name) const {
        fs::copy_file(kSaved / kept, folder_.path() / name);
    }

    // With whatever the game complained of.
    std::pair<std::optional<SavedGame>, std::string> loadSlot(int slot) {
        testing::internal::CaptureStderr();
        auto saved = files_.loadSlot(slot);
        return {std::move(saved), testing::internal::GetCapturedStderr()};
    }

    std::pair<loadsave::FoundRoot, std::string> loadRoot() {
        testing::internal::CaptureStderr();
        auto found = files_.loadRoot();
        return {std::move(found), testing::internal::GetCapturedStderr()};
    }

private:
    test::TempFolder folder_;
    loadsave::SaveFiles files_{folder_.path()};
};

TEST(SavedFiles, SettingsAndScoresLoadAsSavedAndAreWrittenTheSame) {
    PlayersFolder folder;
    folder.put("veteran/data.json", "data.json");
    const auto [found, complaints] = folder.loadRoot();
    EXPECT_EQ(complaints, "");
    EXPECT_EQ(found.damage, "");
    std::string keys;
    for (const std::string& key : found.keys) keys += key + ' ';
    EXPECT_EQ(keys, "GP HS MFX RA SFX SL SLP SMSG TP g p ") << "the keys that were there and usable";
    const SaveRoot saved = veteran();
    expectAsSaved("data.json", found.myData, saved);
    expectWrittenTheSame("veteran/data.json", loadsave::toJson(saved));
}

TEST(SavedFiles, ALateGameLoadsAsSavedAndIsWrittenTheSame) {
    PlayersFolder folder;
    folder.put("veteran/g4.json", "g4.json");
    folder.put("veteran/p4.json", "p4.json");
    const auto [loaded, complaints] = folder.loadSlot(4);
    ASSERT_TRUE(loaded) << complaints;
    EXPECT_EQ(complaints, "");
    const GameState g = lateState();
    const Stores p = lateStores();
    expectAsSaved("g4.json", loaded->g, g);
    expectAsSaved("p4.json", loaded->p, p);
    expectWrittenTheSame("veteran/g4.json", loadsave::toJson(g));
    expectWrittenTheSame("veteran/p4.json", loadsave::toJson(p));
}

// The first game's slot as it stands at each step: the same game, but for its step.
TEST(SavedFiles, TheFirstGameLoadsAsSavedAtEachStepOfTheTutorialAndIsWrittenTheSame) {
    const Stores p = firstGame(TutorialStep::None).p;
    expectWrittenTheSame("first-game/p1.json", loadsave::toJson(p));
    for (const auto& [step, name] : kSteps) {
        SCOPED_TRACE(name);
        const std::string file = fmt::format("first-game/g1-{}.json", name);
        PlayersFolder folder;
        folder.put(file, "g1.json");
        folder.put("first-game/p1.json", "p1.json");
        const auto [loaded, complaints] = folder.loadSlot(1);
        ASSERT_TRUE(loaded) << complaints;
        EXPECT_EQ(complaints, "");
        const GameState g = firstGame(step).g;
        expectAsSaved(file, loaded->g, g);
        expectWrittenTheSame(file, loadsave::toJson(g));
        if (step == TutorialStep::None) expectAsSaved("first-game/p1.json", loaded->p, p);
    }
}

}  // namespace
}  // namespace qv
