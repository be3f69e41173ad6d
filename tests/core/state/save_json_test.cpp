// What a save may hold: each list at exactly its length, and each figure and code within the limits that saves have
// always kept. A list of any other length is damage. A figure that the weeks push past its limits is saved at them, and
// a figure within them is saved as it is, so that no player's stock or cash is ever cut short by a save.
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "core/state/loadsave.h"
#include "core/state/save_json.h"
#include "support/temp_folder.h"
#include "support/varied_game.h"

namespace qv {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;
using testing::HasSubstr;

std::string textOf(const fs::path& file) { return (std::ostringstream() << std::ifstream(file).rdbuf()).str(); }

// Each list once with its last element twice, and once without it. A list too long would fill every element all the
// same, so that only its length tells the damage. The slot's game is in slot 4.
TEST(SavedLists, OfAnyOtherLengthAreToldKeptAndNotUsed) {
    struct Case {
        std::string file, pointer;  // to the list
        std::string key;            // of the list, as the complaint names it
    };
    const Case cases[] = {
        {"g4.json", "/PD/FSN", "PD: FSN"},  // a product's place on the market
        {"g4.json", "/ACW", "ACW"},         // a bid: a store and its amount
        {"p4.json", "", ""},                // the six stores
        {"p4.json", "/0/U", "U"},           // a store's products
        {"p4.json", "/4/NT", "NT"},
        {"p4.json", "/2/GRH", "GRH"},  // the weeks of cash
        {"data.json", "/SL", "SL"},    // the slots
        {"data.json", "/HS", "HS"},    // the best scores
        {"data.json", "/p", "p"},
        {"data.json", "/g/PD/PV", "g: PD: PV"},
    };
    for (const Case& c : cases) {
        for (const bool longer : {true, false}) {
            const test::TempFolder folder;
            loadsave::SaveFiles files(folder.path());
            SaveRoot myData = test::variedGame();
            ASSERT_TRUE(files.saveSlot(myData) && files.saveRoot(myData));
            const fs::path file = folder.path() / c.file;
            Json json = Json::parse(textOf(file));
            Json& list = json[Json::json_pointer(c.pointer)];
            const std::string what = fmt::format("{}{} with {} elements of {}", c.file, c.pointer,
                                                 list.size() + (longer ? 1 : -1), list.size());
            longer ? list.push_back(list.back()) : list.erase(list.size() - 1);
            const std::string damaged = json.dump();
            std::ofstream(file) << damaged;

            // The root keeps what it can use, without the key that holds the list.
            const auto used = [&] {
                if (c.file != "data.json") return files.loadSlot(4).has_value();
                return files.loadRoot().keys.contains(c.pointer.substr(1, c.pointer.find('/', 1) - 1));
            };
            testing::internal::CaptureStderr();
            const bool wasUsed = used();
            const std::string told = testing::internal::GetCapturedStderr();
            if (wasUsed) {
                ADD_FAILURE() << what << " was used";
                continue;
            }
            EXPECT_THAT(told, HasSubstr(c.key + (c.key.empty() ? "" : ": ") + "a list of the wrong length")) << what;
            EXPECT_TRUE(textOf(file.string() + ".bad") == damaged) << what << " was not kept as " << c.file << ".bad";
        }
    }
}

// A figure of the records, found in the save root. Its open game and stores stand for those of the slot's files too.
struct Figure {
    std::string name;
    std::function<void(SaveRoot&, double)> set;
    std::function<double(const SaveRoot&)> get;

    bool isOfTheGame() const { return name.starts_with("g.") || name.starts_with("p["); }
};

template <typename T>
void setTo(T& field, double value) {
    field = static_cast<T>(value);
}

// The figure that `place` finds in a save root, whether const or not.
Figure figureAt(std::string name, auto place) {
    return {std::move(name), [place](SaveRoot& r, double value) { setTo(place(r), value); },
            [place](const SaveRoot& r) { return static_cast<double>(place(r)); }};
}

// clang-format off
#define QV_FIGURE(place) figureAt(#place, [](auto& r) -> auto& { return r.place; })
// clang-format on

// Store 1's place in the turn order, which it swaps with the store that held that place, since two stores may not
// share one.
const Figure kPlaceOfStore1{"p[1].TOD",
                            [](SaveRoot& r, double value) {
                                int& place = r.p[1].TOD;
                                for (storeRecord& store : r.p) {
                                    if (store.TOD == value) store.TOD = place;
                                }
                                place = static_cast<int>(value);
                            },
                            [](const SaveRoot& r) { return static_cast<double>(r.p[1].TOD); }};

// Past its limits a figure is held at them, and a code is not saved at all.
enum class Past { Held, Refused };

struct Limits {
    Past past;
    double low, high;
    std::vector<Figure> figures;
    std::vector<double> only = {};  // where not every whole number from low to high is a code

    bool allow(double value) const {
        return low <= value && value <= high && (only.empty() || std::ranges::count(only, value) > 0);
    }

    // Each end and a step past it, then each code and the number after it.
    std::vector<double> tried() const {
        std::vector<double> values{low, high, low - 1, high + 1};
        for (double value : only) {
            for (double next : {value, value + 1}) {
                if (std::ranges::count(values, next) == 0) values.push_back(next);
            }
        }
        return values;
    }
};

// The records as data.json and the slot's files give them back, or what the writer or the reader refused.
std::pair<SaveRoot, SaveRoot> savedAndLoaded(const SaveRoot& myData) {
    const loadsave::FoundRoot found = loadsave::parseRoot(loadsave::toJson(myData));
    if (!found.damage.empty()) throw std::runtime_error(found.damage);
    SaveRoot slot = found.myData;
    slot.g = loadsave::parseGameState(loadsave::toJson(myData.g));
    slot.p = loadsave::parseStores(loadsave::toJson(myData.p));
    return {found.myData, slot};
}

// What went wrong with the figure where it was saved at the value, if anything.
std::string faultOf(const Figure& figure, const Limits& limits, double value, const SaveRoot& game) {
    SaveRoot myData = game;
    figure.set(myData, value);
    const bool allowed = limits.allow(value);
    std::pair<SaveRoot, SaveRoot> loaded;
    try {
        loaded = savedAndLoaded(myData);
    } catch (const std::runtime_error& refusal) {
        if (!allowed && limits.past == Past::Refused) return "";
        return fmt::format("saved {}, refused: {}", value, refusal.what());
    }
    if (!allowed && limits.past == Past::Refused) {
        return fmt::format("saved {}, which a save may not hold, and read back", value);
    }

    const double kept = limits.past == Past::Held ? std::clamp(value, limits.low, limits.high) : value;
    const double fromRoot = figure.get(loaded.first);
    const double fromSlot = figure.isOfTheGame() ? figure.get(loaded.second) : fromRoot;
    if (fromRoot == kept && fromSlot == kept) return "";
    const std::string read =
        fromRoot == fromSlot
            ? fmt::format("read {} from data.json{}", fromRoot, figure.isOfTheGame() ? " and the slot's files" : "")
            : fmt::format("read {} from data.json and {} from the slot's files", fromRoot, fromSlot);
    return fmt::format("saved {}, {}{}", value, read, kept == value ? "" : fmt::format(", not held at {}", kept));
}

// The limits stand here on their own, as the game's codes and figures give them, and never come from the list of keys
// that the reader and the writer share: a limit narrowed there would cut a figure at the next save of every game that
// reached it. Each list stands for its elements. The codes that only the placeholder game of a fresh installation has
// (no level, no owner, nowhere to resume) are never a slot's, and are left to the tests of the save root.
TEST(SavedFigures, AreKeptUpToTheirLimitsAndHeldThere) {
    using enum Past;
    constexpr double kNotYet = ProductMarket::kNotYet;
    constexpr double kOnMarket = ProductMarket::kOnMarket;
    // clang-format off
    const Limits table[] = {
        {Refused, code(Level::Master), code(Level::Beginner), {QV_FIGURE(g.LV)}},
        {Refused, code(Auction::Tied), code(Auction::Open), {QV_FIGURE(g.AC)}},
        {Refused, code(TurnRule::GrowthPotential), code(TurnRule::EmployeeSalary), {QV_FIGURE(g.TODR)}},
        {Refused, code(ResumePoint::PlayersTurn), code(ResumePoint::WeekClosed), {QV_FIGURE(g.SCR)}},
        {Refused, code(WorldEvent::FirstWarning), code(WorldEvent::LastQuiet), {QV_FIGURE(g.WE)}},
        {Refused, code(Owner::Quila), code(Owner::Grix), {QV_FIGURE(p[2].CH)}},
        {Refused, kNotYet, kOnMarket, {QV_FIGURE(g.PD.FS[50])}, {kNotYet, kOnMarket}},
        {Refused, code(DealNote::None), code(DealNote::Bad), {QV_FIGURE(p[2].NT[50])}, {-1, 1, 2, 3}},
        {Refused, 1, kProductCount, {QV_FIGURE(g.WEP)}},
        {Refused, 1, kStoreCount, {kPlaceOfStore1}},
        {Refused, 0, kStoreCount, {QV_FIGURE(g.ACW.store), QV_FIGURE(g.ACS.store)}},
        {Refused, 0, kSlotCount, {QV_FIGURE(SLP)}},
        {Refused, 0, kUsedSlotMarks.high, {QV_FIGURE(SL[6])}},
        // Percentages.
        {Refused, 0, 100, {QV_FIGURE(g.TXR), QV_FIGURE(g.PD.PQ[50]), QV_FIGURE(p[3].SR), QV_FIGURE(p[4].LR)}},
        // The levels of the budgets, the pay scale and the insurance.
        {Refused, 0, 6, {QV_FIGURE(p[5].AD)}, {0, 1, 2, 3, 6}},
        {Refused, 1, 10, {QV_FIGURE(p[6].IMG)}, {1, 2, 4, 8, 10}},
        {Refused, 0, 10, {QV_FIGURE(p[1].PUS)}, {0, 1, 2, 5, 10}},
        {Refused, 1, 5, {QV_FIGURE(p[1].MNT), QV_FIGURE(p[2].EMPS)}},
        {Refused, 1, 4, {QV_FIGURE(p[3].INC)}},
        {Refused, 0, 4, {QV_FIGURE(p[4].INA)}},

        {Held, 1, 1e6, {QV_FIGURE(g.GT)}},  // the week
        {Held, 1, 1'000, {QV_FIGURE(g.BSS), QV_FIGURE(p[1].SS), QV_FIGURE(p[2].SSL)}},
        // Cash, and what is counted against it: a thousand trillion either way.
        {Held, -1e15, 1e15, {QV_FIGURE(p[1].CN), QV_FIGURE(p[2].CNS), QV_FIGURE(p[3].TXB), QV_FIGURE(p[4].GRH[16]),
                             QV_FIGURE(p[5].IPL), QV_FIGURE(p[6].SPF), QV_FIGURE(p[1].USPF[50])}},
        {Held, 0, 1e15, {QV_FIGURE(g.ACW.amount), QV_FIGURE(g.ACS.amount), QV_FIGURE(g.ACH), QV_FIGURE(g.WP),
                         QV_FIGURE(p[1].ML), QV_FIGURE(p[2].TODW), QV_FIGURE(p[3].CC), QV_FIGURE(p[4].AB),
                         QV_FIGURE(p[5].ADL), QV_FIGURE(p[6].ADLL), QV_FIGURE(p[1].IMGL), QV_FIGURE(p[2].PUSL),
                         QV_FIGURE(p[3].MNTL), QV_FIGURE(p[4].EMPL), QV_FIGURE(p[5].INL), QV_FIGURE(HS[4])}},
        // Money that the rules multiply up: the costs of the budgets, a salary and a premium.
        {Held, 0, 1e12, {QV_FIGURE(g.ADB), QV_FIGURE(g.IMB), QV_FIGURE(g.PUB), QV_FIGURE(g.MNTB),
                         QV_FIGURE(p[6].EMP), QV_FIGURE(p[1].INR)}},
        // Prices, and what a unit cost.
        {Held, 0, 1e7, {QV_FIGURE(p[2].UP[50]), QV_FIGURE(p[3].PS[1]), QV_FIGURE(p[4].UPL[50])}},
        {Held, -1e7, 1e7, {QV_FIGURE(p[5].COG[50])}},
        // Units in a store, and on the market.
        {Held, 0, 2e6, {QV_FIGURE(p[1].U[50]), QV_FIGURE(p[2].USL[50]), QV_FIGURE(p[3].UUL[1]),
                        QV_FIGURE(p[4].DUL[50])}},
        {Held, 0, 1e7, {QV_FIGURE(g.PD.PD[50]), QV_FIGURE(g.PD.PA[1])}},
        {Held, 0, 1e6, {QV_FIGURE(g.PD.PV[50])}},
        // Counts.
        {Held, 0, 1e6, {QV_FIGURE(p[5].PMT), QV_FIGURE(p[6].EMN), QV_FIGURE(TP), QV_FIGURE(GP)}},
        // Gauges, countdowns and rangeFlags, which cards push past their usual range.
        {Held, -10'000, 10'000, {QV_FIGURE(p[1].SSX), QV_FIGURE(p[2].CMP), QV_FIGURE(p[3].DBL), QV_FIGURE(p[4].MNTS),
                                 QV_FIGURE(p[5].EMM), QV_FIGURE(p[6].EMMS), QV_FIGURE(p[1].REP), QV_FIGURE(SMSG),
                                 QV_FIGURE(RA)}},
    };
    // clang-format on

    const SaveRoot game = test::variedGame();
    try {
        savedAndLoaded(game);
    } catch (const std::runtime_error& refusal) {
        FAIL() << "the game that the figures are set in cannot be saved: " << refusal.what();
    }
    for (const Limits& limits : table) {
        for (const Figure& figure : limits.figures) {
            for (const double value : limits.tried()) {
                const std::string fault = faultOf(figure, limits, value, game);
                if (fault.empty()) continue;
                ADD_FAILURE() << figure.name << ": " << fault;
                break;
            }
        }
    }
}

#undef QV_FIGURE

}  // namespace
}  // namespace qv
