/*
 * Checks that games written as JSON to a folder come back whole, or stay as they were when a save
 * fails. A slot is a pair, such as g1.json for the state and p1.json for the stores, and data.json
 * holds the root. New text is staged under a .tmp name, and what cannot be used is set aside as
 * .bad. The Saves fixture starts and saves a game in slot 1 of a temporary folder; tests then
 * plant damage, block the disk or cut a save short, and look at what loads, which complaint goes
 * to stderr and what failure() says.
 */
#include "core/state/loadsave.h"

#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "core/state/game_init.h"
#include "core/state/save_json.h"
#include "core/state/save_root.h"
#include "support/full_disk.h"
#include "support/immutable.h"
#include "support/ordinary_user.h"
#include "support/read_only_disk.h"
#include "support/temp_folder.h"
#include "support/today.h"
#include "support/varied_game.h"

namespace qv {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;
using test::FullDisk;
using test::OrdinaryUser;
using testing::HasSubstr;
using testing::Not;
using namespace std::chrono_literals;

// Expectations inside the action still count, and an empty result means that it complained of
// nothing. googletest captures stderr only once at a time, so an action must not call stderrOf
// itself.
std::string stderrOf(const std::function<void()>& action) {
    testing::internal::CaptureStderr();
    action();
    return testing::internal::GetCapturedStderr();
}

// The regex has to match the whole text, so a second line of complaint fails as well as a missing
// one.
auto isOneLineWith(const std::string& words) {
    return testing::AllOf(HasSubstr(words), testing::MatchesRegex("[^\n]*\n"));
}

Json asJson(const auto& value) { return value; }
Json asJson(const Bid& bid) { return {bid.store, bid.amount}; }
// The list is written as its bare items, so entry 1 of the game is element 0 in the file.
template <typename T, int N>
Json asJson(const OneBased<T, N>& list) {
    return list.items;
}

// Gives an empty string for a file that cannot be opened, so on its own it does not tell a missing
// file from an empty one.
std::string textOf(const fs::path& file) { return (std::ostringstream() << std::ifstream(file).rdbuf()).str(); }

// What sync tools, backups, file managers and crashes leave in a folder, and how to tell that it is whole where it was
// kept. A hard link is a second name of a file elsewhere, which loses nothing with the name.
struct Oddity {
    std::string kind;
    std::function<void(const fs::path&)> plant;
    std::function<bool(const fs::path&)> isKeptAt;
};

// Writes game.json into elsewhere on each call, the one file that expectUntouched later expects to
// find there. The functions hold their paths by value because they are called after this one has
// returned.
std::vector<Oddity> oddities(const fs::path& elsewhere) {
    const fs::path game = elsewhere / "game.json";
    std::ofstream(game) << "a game kept elsewhere";
    const auto linkTo = [](const fs::path& target) {
        return Oddity{"a link to " + target.filename().string(),
                      [target](const fs::path& at) { fs::create_symlink(target, at); },
                      [target](const fs::path& at) { return fs::is_symlink(at) && fs::read_symlink(at) == target; }};
    };
    return {
        {"an empty folder", [](const fs::path& at) { fs::create_directory(at); },
         [](const fs::path& at) { return fs::is_directory(at) && fs::is_empty(at); }},
        {"a folder with a game in it",
         [](const fs::path& at) {
             fs::create_directory(at);
             std::ofstream(at / "g1.json") << "a game";
         },
         [](const fs::path& at) { return textOf(at / "g1.json") == "a game"; }},
        {"a pipe", [](const fs::path& at) { mkfifo(at.c_str(), 0600); },
         [](const fs::path& at) { return fs::is_fifo(fs::symlink_status(at)); }},
        linkTo(elsewhere / "nothing"),
        linkTo(game),
        {"a hard link to game.json", [game](const fs::path& at) { fs::create_hard_link(game, at); }, nullptr},
    };
}

// Nothing was written there, through a link or otherwise.
void expectUntouched(const fs::path& elsewhere) {
    // The link to "nothing" leads to a name that does not exist; a write through it would create
    // that file and make the count 2.
    EXPECT_EQ(std::distance(fs::directory_iterator(elsewhere), {}), 1);
    EXPECT_EQ(textOf(elsewhere / "game.json"), "a game kept elsewhere");
}

class Saves : public testing::Test {
protected:
    Saves() { startGame(1); }

    void startGame(int slot) {
        myData.SLP = slot;
        game_init::build(game, Level::Expert);
        game_init::start(game, Owner::Zunk);
        ASSERT_TRUE(files.saveRoot(myData));
        ASSERT_TRUE(files.saveSlot(myData));
    }

    // A week and a cash that belong together, so that a mixed pair shows.
    void moveToWeek(int week) {
        game.g.GT = week;
        game.player.CN = week;
    }

    // Gives 0 for a slot that does not load, which no test uses as a week. A pair of halves from
    // two saves may load, but then fails the comparison of cash and week.
    int savedWeek() {
        const auto saved = files.loadSlot(1);
        if (!saved) return 0;
        EXPECT_EQ(saved->p[kPlayer].CN, saved->g.GT);
        return saved->g.GT;
    }

    fs::path path(const std::string& name) const { return folder.path() / name; }
    std::string read(const std::string& name) const { return textOf(path(name)); }
    // Uses remove_all, since a kept copy may be a folder with a game in it; of a link it removes
    // the link and not the target.
    void removeKeptCopies() const {
        for (const auto& file : fs::directory_iterator(folder.path())) {
            if (file.path().string().find(".bad") != std::string::npos) fs::remove_all(file.path());
        }
    }
    void write(const std::string& name, const std::string& text) const { std::ofstream(path(name)) << text; }

    // Sets one value of a file to a JSON text, or removes it when the text is empty.
    void edit(const std::string& name, const std::string& pointer, const std::string& value) const {
        // The file is parsed and written anew, so its keys come out sorted and its bytes may
        // differ even where the values do not. Loading must therefore not depend on the order of
        // keys.
        Json json = Json::parse(read(name));
        if (value.empty()) {
            // A patch removes keys and list elements alike: "/5" takes the sixth store out and
            // leaves a list of five.
            json = json.patch(Json::array({{{"op", "remove"}, {"path", pointer}}}));
        } else {
            json[Json::json_pointer(pointer)] = Json::parse(value);
        }
        write(name, json.dump());
    }

    // The order of these members matters: files needs the folder, myData draws from dice, and game
    // works on myData itself, so a change through game is what saveSlot(myData) writes.
    test::TempFolder folder;
    loadsave::SaveFiles files{folder.path()};
    SeededDice dice{7};
    SaveRoot myData = ZUL_init::userData(dice);
    Game game{myData, dice};
};

TEST_F(Saves, GiveBackWhateverAGameCanReach) {
    game.g.tut = TutorialStep::EndTurn;
    // Some of these amounts have fractions, such as 112'500.9, that a double holds only nearly.
    // The comparisons below are exact, so rounding on the way to the file or back would show.
    game.g.ACH = 0.9 * 125'001;
    game.g.ACW = {3, game.g.ACH};
    game.g.AC = Auction::Tied;
    game.player.CN = 98'765'432'109.4;
    game.player.INR = 1.1 * 1.1 * 3'000;
    game.player.EMP = 1e9;
    game.player.REP = 1'300;
    game.player.EMM = -150;
    game.player.CMP = 0;
    game.player.NT[50] = DealNote::Bad;
    game.p[6].REP = -9;
    game.p[6].CN = -3e9;
    myData.SMSG = -4;
    myData.RA = -1;
    std::vector<std::string> written;
    // The hook is told the final names and not the staged ones, with the state of a slot before
    // its stores.
    files.onSaved = [&](const std::string& name) { written.push_back(name); };
    ASSERT_TRUE(files.saveSlot(myData));
    ASSERT_TRUE(files.saveRoot(myData));
    EXPECT_THAT(written, testing::ElementsAre("g1.json", "p1.json", "data.json"));

    const auto saved = files.loadSlot(1);
    ASSERT_TRUE(saved);
    EXPECT_TRUE(saved->g == game.g);
    EXPECT_TRUE(saved->p == game.p);
    EXPECT_TRUE(ZUL_init::validate(files, dice) == myData);
}

// Two keys that change places still give back what was saved, but spoil every game that was saved before.
TEST_F(Saves, HoldEachFieldUnderItsOwnName) {
    myData = test::variedGame();
    ASSERT_TRUE(files.saveSlot(myData) && files.saveRoot(myData));
    const GameState& g = game.g;
    const ProductMarket& m = game.market;

// The key is taken from the spelling of the member, so the expected JSON cannot pair a value with
// another field's name by mistake.
#define KEY(record, field) \
    { #field, asJson(record.field) }
    // clang-format off
    const Json market{KEY(m, FS), KEY(m, FSN), KEY(m, PD), KEY(m, PA), KEY(m, PV), KEY(m, PQ)};
    const Json state{
        KEY(g, LV), KEY(g, GT), KEY(g, BSS), KEY(g, ADB), KEY(g, IMB), KEY(g, PUB), KEY(g, MNTB), KEY(g, TXR),
        KEY(g, AC), KEY(g, ACL), KEY(g, ACW), KEY(g, ACS), KEY(g, ACH), KEY(g, WP), KEY(g, TODR), KEY(g, SCR),
        KEY(g, WE), KEY(g, WEP), KEY(g, DST), {"tut", "done"}, {"PD", market}};
    Json stores;
    for (const storeRecord& s : game.p) {
        stores.push_back({
            KEY(s, CH), KEY(s, TOD), KEY(s, TT), KEY(s, CN), KEY(s, CNS), KEY(s, TXB), KEY(s, GRH), KEY(s, ML),
            KEY(s, SR), KEY(s, LR), KEY(s, IPL), KEY(s, SPF), KEY(s, TODW), KEY(s, SS), KEY(s, SSL), KEY(s, SSX),
            KEY(s, CMP), KEY(s, CC), KEY(s, PMT), KEY(s, AB), KEY(s, DBL), KEY(s, AD), KEY(s, ADL), KEY(s, ADLL),
            KEY(s, IMG), KEY(s, IMGL), KEY(s, PUS), KEY(s, PUSL), KEY(s, MNT), KEY(s, MNTL), KEY(s, MNTS), KEY(s, EMN),
            KEY(s, EMP), KEY(s, EMPS), KEY(s, EMPL), KEY(s, EMM), KEY(s, EMMS), KEY(s, IN), KEY(s, INR), KEY(s, INC),
            KEY(s, INL), KEY(s, INA), KEY(s, REP), KEY(s, U), KEY(s, UP), KEY(s, COG), KEY(s, NT), KEY(s, PS),
            KEY(s, USL), KEY(s, UUL), KEY(s, DUL), KEY(s, UPL), KEY(s, USPF)});
    }
    const Json root{
        KEY(myData, TP), KEY(myData, GP), KEY(myData, SFX), KEY(myData, MFX), KEY(myData, SL), KEY(myData, SLP),
        KEY(myData, SMSG), KEY(myData, HS), KEY(myData, RA), {"g", state}, {"p", stores}};
    // clang-format on
#undef KEY

    for (const auto& [name, expected] : {std::pair("g4.json", state), {"p4.json", stores}, {"data.json", root}}) {
        // The diff works both ways: a key that the file lacks and one that it has too many both
        // leave an operation in the list.
        EXPECT_EQ(Json::diff(expected, Json::parse(read(name))), Json::array()) << name;
    }
    EXPECT_TRUE(ZUL_init::validate(files, dice) == myData);
}

TEST_F(Saves, ArePlainJsonWithWholeNumbersAndNoAbsentFields) {
    EXPECT_THAT(read("g1.json"), HasSubstr(R"("ACW":[0,0],"ACS":[0,0],"ACH":125000,"WP":5000000,)"));
    EXPECT_THAT(read("g1.json"), HasSubstr(R"("DST":")" + test::today() + '"'));
    EXPECT_THAT(read("g1.json"), Not(HasSubstr("tut")));
    EXPECT_THAT(read("p1.json"), Not(HasSubstr(".")));
    EXPECT_EQ(Json::parse(read("p1.json")).at(5).at("UP").at(49), 2500);

    // The placeholder game has no market, no level and no owners, and is no damage.
    for (const char* name : {"g1.json", "p1.json"}) fs::remove(path(name));
    const SaveRoot fresh = ZUL_init::userData(dice);
    ASSERT_TRUE(files.saveRoot(fresh));
    EXPECT_FALSE(Json::parse(read("data.json")).at("g").contains("PD"));
    // The slot files are gone by now, because validate would recover a game from them and the root
    // would no longer equal the fresh one.
    EXPECT_EQ(stderrOf([&] { EXPECT_TRUE(ZUL_init::validate(files, dice) == fresh); }), "");
}

TEST_F(Saves, SurviveAFullDisk) {
    moveToWeek(5);
    files.saveSlot(myData);
    const std::string root = read("data.json");
    moveToWeek(6);

    // The limits are in bytes. At 500 the state already fails, at 4'000 it is written and the
    // stores fail, so each half of a save is cut off once; data.json fits in neither.
    const std::pair<rlim_t, const char*> cases[] = {{500, "g1.json"}, {4'000, "p1.json"}};
    for (const auto& [room, tooLarge] : cases) {
        const auto onFullDisk = [&, room = room](const std::function<bool()>& save) {
            return stderrOf([&] {
                const FullDisk disk(room);
                EXPECT_FALSE(save());
            });
        };
        EXPECT_THAT(onFullDisk([&] { return files.saveSlot(myData); }), isOneLineWith(tooLarge));
        EXPECT_THAT(onFullDisk([&] { return files.saveRoot(myData); }), isOneLineWith("data.json: File too large"));
        EXPECT_EQ(files.failure(), "The disk is full");
        // The two halves and the root: no staged file may be left behind.
        EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), {}), 3);
        EXPECT_EQ(savedWeek(), 5);
        EXPECT_EQ(read("data.json"), root);
    }

    fs::permissions(folder.path(), fs::perms::owner_read | fs::perms::owner_exec);
    {
        // Permission bits do not hold back the superuser, so the refusal is only seen as an
        // ordinary user.
        const OrdinaryUser user;
        EXPECT_THAT(stderrOf([&] { EXPECT_FALSE(files.saveRoot(myData)); }), isOneLineWith("Permission denied"));
    }
    EXPECT_EQ(files.failure(), "The game's folder cannot be written");
    fs::permissions(folder.path(), fs::perms::owner_all);
}

TEST_F(Saves, TellEachFailureByItsTrueCause) {
    moveToWeek(5);
    files.saveSlot(myData);
    const std::string saved = read("g1.json");
    moveToWeek(6);
    const auto saveSlot = [&] {
        files.saveSlot(myData);
        return files.failure();
    };
    // As the folder answers where this copy may not write in it.
    const auto heldBack = [&](loadsave::FolderHold answer) {
        // The answer is captured by value, as heldBack has returned by the time a case calls this.
        // The hook is set back to null so that the cases after it save as usual.
        return [&, answer] {
            files.holdFolder = [answer](const loadsave::OwnFolder&) { return answer; };
            files.saveRoot(myData);
            const std::string told = saveSlot();
            files.holdFolder = nullptr;
            return told;
        };
    };

    struct Case {
        std::string cause;
        // What the player was told, or nothing where this machine cannot bring the cause about.
        std::function<std::optional<std::string>()> failToSave;
        std::string told, named;
    };
    const Case cases[] = {
        {"a full disk",
         [&] {
             const FullDisk disk(500);
             return saveSlot();
         },
         "The disk is full", "g1.json: File too large"},
        {"a read-only disk, with what a crash left there",
         [&] {
             write("g1.json.tmp", "left by a crash");
             return test::onReadOnlyDisk(folder.path(), saveSlot);
         },
         "The disk is read-only", "Read-only file system"},
        {"a folder in the way",
         [&] {
             fs::remove(path("g1.json"));
             fs::create_directory(path("g1.json"));
             const std::string told = saveSlot();
             // The saved text stands in no file at this point, so it is put back for the later
             // check that g1.json still holds it.
             fs::remove(path("g1.json"));
             write("g1.json", saved);
             return told;
         },
         "A folder stands where a save belongs", "g1.json: Is a directory"},
        {"a name that cannot be set aside",
         [&]() -> std::optional<std::string> {
             write("g1.json.tmp", "left by a crash, and made immutable");
             const test::Immutable stuck(path("g1.json.tmp"));
             if (!stuck.made()) return std::nullopt;
             return saveSlot();
         },
         "An earlier save is in the way and cannot be set aside", "g1.json.tmp is in the way"},
        {"another copy in the folder", heldBack(loadsave::FolderHold::Taken),
         "Another copy of the game now uses its folder", "another copy"},
        {"a folder in its place that is not ours", heldBack(loadsave::FolderHold::Replaced),
         "The game's folder was replaced by another", "saves that this copy did not write"},
    };
    std::vector<std::string> notBroughtAbout;
    const auto entries = [&] { return std::distance(fs::directory_iterator(folder.path()), {}); };
    const auto before = entries();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cause);
        std::optional<std::string> told;
        const std::string complaint = stderrOf([&] { told = c.failToSave(); });
        fs::remove(path("g1.json.tmp"));
        if (!told) {
            notBroughtAbout.push_back(c.cause);
            continue;
        }
        EXPECT_EQ(*told, c.told);
        EXPECT_THAT(complaint, HasSubstr(c.named));
        EXPECT_EQ(read("g1.json"), saved);
        EXPECT_EQ(entries(), before);
    }
    // GTEST_SKIP leaves the test at once, so it comes last, when the causes that could be brought
    // about have been checked.
    if (!notBroughtAbout.empty()) GTEST_SKIP() << "not brought about here: " << testing::PrintToString(notBroughtAbout);
}

// A sync tool can leave the folder with a mode in which the game may make and rename its files, but not list them.
TEST_F(Saves, AreToldSavedOnceInPlaceThoughTheFolderCannotBeRead) {
    moveToWeek(5);
    fs::permissions(folder.path(), fs::perms::owner_write | fs::perms::owner_exec);
    {
        const OrdinaryUser user({folder.path()});
        EXPECT_EQ(stderrOf([&] { EXPECT_TRUE(files.saveSlot(myData) && files.saveRoot(myData)); }), "");
        EXPECT_EQ(files.failure(), "");
        EXPECT_EQ(savedWeek(), 5);
    }
    fs::permissions(folder.path(), fs::perms::owner_all);
    EXPECT_EQ(Json::parse(read("data.json")).at("g").at("GT"), 5);
}

// The folder was moved away and another copy now holds the one under its name, or nothing that can be held stands
// there. Loading and a new game's keeping then leave it as it is, and say why as a save does.
TEST_F(Saves, AreNeitherTidiedNorKeptInAFolderThatThisCopyNoLongerHolds) {
    moveToWeek(5);
    files.saveSlot(myData);
    files.saveRoot(myData);
    // Each file's name with a digest of its text, short enough to read in a failure.
    const auto contents = [&] {
        std::map<std::string, std::size_t> found;
        for (const auto& entry : fs::directory_iterator(folder.path())) {
            found[entry.path().filename()] = std::hash<std::string>()(textOf(entry.path()));
        }
        return found;
    };

    struct Change {
        std::string kind;
        std::function<void()> leave, load;
    };
    // Each entry first leaves the folder in some state, then does what would normally change it.
    // keepSlot needs nothing planted, as it changes the folder by itself.
    const Change changes[] = {
        {"a damaged game set aside", [&] { write("g1.json", "["); }, [&] { EXPECT_FALSE(files.loadSlot(1)); }},
        {"a save cut short taken back", [&] { write("g1.json.tmp", read("g1.json")); },
         [&] { EXPECT_EQ(savedWeek(), 5); }},
        {"a slot kept for a new game", [] {}, [&] { files.keepSlot(1); }},
        {"a damaged root set aside", [&] { edit("data.json", "/TP", "null"); },
         [&] { EXPECT_FALSE(files.loadRoot().keys.contains("TP")); }},
    };
    using loadsave::FolderHold;
    // A hook that throws counts like one that says no: the folder cannot be written, and the saves
    // in it are left alone.
    const std::tuple<std::string, std::function<FolderHold(const loadsave::OwnFolder&)>, std::string> holders[] = {
        {"another copy", [](const auto&) { return FolderHold::Taken; }, "Another copy of the game now uses its folder"},
        {"a folder that is not ours", [](const auto&) { return FolderHold::Replaced; },
         "The game's folder was replaced by another"},
        {"a link that leads nowhere",
         [](const auto&) -> FolderHold {
             throw std::system_error(ENOENT, std::generic_category(), "cannot open the folder");
         },
         "The game's folder cannot be written"},
    };
    for (const auto& [holder, holdFolder, told] : holders) {
        for (const Change& change : changes) {
            SCOPED_TRACE(change.kind + " beside " + holder);
            change.leave();
            const auto before = contents();
            int heard = 0;
            files.holdFolder = holdFolder;
            files.onHeldBack = [&] { ++heard; };
            EXPECT_THAT(stderrOf(change.load), HasSubstr("Cannot tidy " + folder.path().string()));
            EXPECT_EQ(contents(), before);
            EXPECT_EQ(files.failure(), told);
            EXPECT_EQ(heard, 1);

            files.holdFolder = nullptr;
            // The same load with the hook gone must change the folder. Without this a case whose
            // load never tidied anything would pass unnoticed.
            stderrOf(change.load);
            EXPECT_NE(contents(), before) << "nothing to leave alone";
            removeKeptCopies();
            ASSERT_TRUE(files.saveSlot(myData) && files.saveRoot(myData));
        }
    }
}

// What stands in the folder's place is ours where it is the folder moved back or a copy of it. Any other save root was
// written by another copy, or put back from an older backup, and this copy would write over the saves beside it.
TEST_F(Saves, TakeAFolderInTheirPlaceForTheirOwnByTheSaveRootLastWrittenOrRead) {
    const test::TempFolder found;
    const fs::path root = found.path() / "data.json";
    // The exact text matters: files knows its folder by the save root it last wrote or read, and
    // one space more makes it a stranger's.
    const std::string written = read("data.json");
    SaveRoot theirs = myData;
    theirs.GP = 9;
    // The order of the cases matters. Between them only data.json is removed, so the copied slot
    // files stay and show that they decide nothing. The last but one makes files read another
    // root, and only then is the text written at first out of date.
    const std::pair<std::string, std::function<bool()>> cases[] = {
        {"an empty folder", [] { return true; }},
        {"a copy of the folder",
         [&] {
             fs::copy(folder.path(), found.path());
             return true;
         }},
        {"a save root that another copy wrote",
         [&] {
             loadsave::SaveFiles(found.path()).saveRoot(theirs);
             return false;
         }},
        {"a save root with a space more",
         [&] {
             std::ofstream(root) << written << ' ';
             return false;
         }},
        {"a folder under the save root's name",
         [&] {
             fs::create_directory(root);
             return false;
         }},
        {"the save root that was read last, which another copy wrote",
         [&] {
             loadsave::SaveFiles(folder.path()).saveRoot(theirs);
             files.loadRoot();
             fs::copy(path("data.json"), root);
             return true;
         }},
        {"the save root that was written before it",
         [&] {
             std::ofstream(root) << written;
             return false;
         }},
    };
    for (const auto& [kind, leave] : cases) {
        fs::remove_all(root);
        const bool ours = leave();
        EXPECT_EQ(files.isOwnFolder(found.path()), ours) << kind;
    }
    EXPECT_FALSE(loadsave::SaveFiles(folder.path()).isOwnFolder(found.path())) << "by a copy that has read none";
}

TEST_F(Saves, AreNotReplacedByOneThatCouldNotBeLoaded) {
    moveToWeek(5);
    files.saveSlot(myData);
    files.saveRoot(myData);
    moveToWeek(6);
    // JSON has no way to write NaN, so the save must fail before g1.json is replaced; otherwise
    // week 6 would stand beside the stores of week 5.
    game.p[2].CN = std::numeric_limits<double>::quiet_NaN();
    EXPECT_THAT(stderrOf([&] { EXPECT_FALSE(files.saveSlot(myData)); }), isOneLineWith("p1.json: CN"));
    EXPECT_EQ(files.failure(), "A figure of this game is beyond what can be kept");
    EXPECT_EQ(savedWeek(), 5);

    // The settings and scores are kept all the same, beside the game as it was.
    myData.HS[3] = 6e6;
    // The game in memory still holds the NaN, so the root is written with the game last saved:
    // week 5 and cash 5 beside the new score.
    EXPECT_TRUE(files.saveRoot(myData));
    const SaveRoot saved = files.loadRoot().myData;
    EXPECT_EQ(std::tuple(saved.HS[3], saved.g.GT, saved.p[kPlayer].CN), std::tuple(6e6, 5, 5.0));
}

TEST_F(Saves, ASlotIsOldOrNewWhereverASaveWasKilled) {
    moveToWeek(6);
    files.saveSlot(myData);
    const std::string g = read("g1.json");
    const std::string p = read("p1.json");

    struct Case {
        std::map<std::string, std::string> left;
        int week;
    };
    // A save stages g1.json and p1.json, then renames the state and then the stores. The rename of
    // the state decides: up to the third case g1.json is still of week 5 and the staged files are
    // not used, in the fourth it is of week 6 and the staged stores complete it.
    const Case cases[] = {
        {{{"g1.json.tmp", g.substr(0, 99)}}, 5},
        {{{"g1.json.tmp", g}, {"p1.json.tmp", p.substr(0, 99)}}, 5},
        {{{"g1.json.tmp", g}, {"p1.json.tmp", p}}, 5},
        {{{"g1.json", g}, {"p1.json.tmp", p}}, 6},
    };
    // In the second round a save of week 7 fails before anything is loaded. It must not spoil what
    // the killed one left: in the fourth case p1.json.tmp holds the only stores of week 6, and
    // staging over it would lose them.
    for (const bool nextSaveFails : {false, true}) {
        for (const Case& c : cases) {
            moveToWeek(5);
            ASSERT_TRUE(files.saveSlot(myData));
            for (const auto& [name, text] : c.left) write(name, text);
            if (nextSaveFails) {
                moveToWeek(7);
                stderrOf([&] {
                    const FullDisk disk(4'000);
                    EXPECT_FALSE(files.saveSlot(myData));
                });
            }
            EXPECT_EQ(savedWeek(), c.week);
            EXPECT_FALSE(fs::exists(path("p1.json.tmp")));
        }
    }
}

TEST_F(Saves, StagedStoresReplaceTheSavedOnesOnlyWhenWholeAndOfTheSameSave) {
    moveToWeek(4);
    files.saveSlot(myData);
    const std::string stale = read("p1.json");
    moveToWeek(6);
    files.saveSlot(myData);
    const std::string p = read("p1.json");
    const test::TempFolder elsewhere;
    const fs::path outside = elsewhere.path() / "stores.json";

    // Three staged files that must not be taken for the stores of week 5: one cut short, one whole
    // but of week 4, and a link to whole stores of week 6. The empty text marks the link, for
    // which no kept copy is checked.
    const std::pair<std::function<void()>, std::string> leftovers[] = {
        {[&] { write("p1.json.tmp", p.substr(0, 99)); }, p.substr(0, 99)},
        {[&] {
             write("p1.json.tmp", stale);
             // Whole stores of week 4 are as readable as those of week 5, so the time has to tell:
             // an hour older than g1.json is too old to belong to it.
             fs::last_write_time(path("p1.json.tmp"), fs::last_write_time(path("g1.json")) - 1h);
         },
         stale},
        {[&] {
             std::ofstream(outside) << p;
             fs::create_symlink(outside, path("p1.json.tmp"));
         },
         ""},
    };
    for (const auto& [leaveBehind, keptAside] : leftovers) {
        moveToWeek(5);
        ASSERT_TRUE(files.saveSlot(myData));
        leaveBehind();
        stderrOf([&] { EXPECT_EQ(savedWeek(), 5); });
        // symlink_status looks at the name itself; exists on the plain path would follow a link
        // and miss one that leads nowhere.
        EXPECT_FALSE(fs::exists(fs::symlink_status(path("p1.json.tmp"))));
        if (!keptAside.empty()) {
            EXPECT_TRUE(read("p1.json.tmp.bad") == keptAside);
        }
        fs::remove(path("p1.json.tmp.bad"));
    }
    EXPECT_EQ((std::ostringstream() << std::ifstream(outside).rdbuf()).str(), p);

    // A link left under a staged name leads nowhere the game may write.
    for (const char* name : {"g1.json.tmp", "p1.json.tmp", "data.json.tmp"}) {
        fs::create_symlink(elsewhere.path() / name, path(name));
    }
    EXPECT_TRUE(files.saveSlot(myData) && files.saveRoot(myData));
    // The one file there is stores.json. Had a save followed one of the links, its target would
    // have been created beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(elsewhere.path()), {}), 1);
    EXPECT_EQ(savedWeek(), 5);
}

TEST_F(Saves, ASlotStaysAPairWhenItsStoresCannotBeRenamed) {
    // A file cannot be renamed over a folder, so a save gets stuck after g1.json is in place. Week
    // 6 then loads from g1.json and the staged p1.json.tmp. The save of week 7 fails as well and
    // must leave both alone, or the state of week 7 would meet the stores of week 6.
    fs::remove(path("p1.json"));
    fs::create_directory(path("p1.json"));
    for (int week : {6, 7}) {
        moveToWeek(week);
        EXPECT_THAT(stderrOf([&] { EXPECT_FALSE(files.saveSlot(myData)); }), isOneLineWith("p1.json"));
        EXPECT_EQ(savedWeek(), 6);
    }
}

TEST_F(Saves, ADamagedSlotFileIsToldKeptAndNotUsed) {
    struct Case {
        std::string file, pointer, value, reason;
    };
    // An empty value removes the entry, and an empty pointer replaces the whole file by the value.
    // 4294967297 is 2^32 + 1, which would become an ordinary 1 if it were cut to 32 bits before
    // the range check. The long runs of brackets and spaces are to meet a limit on depth or size
    // rather than a mere parse error.
    const Case cases[] = {
        {"g1.json", "/WE", "", "WE: missing"},
        {"g1.json", "/PD", "", "no product"},
        {"g1.json", "/PD/FS", Json(std::vector(50, -222)).dump(), "no product"},
        {"g1.json", "/PD/FS/0", "1", "PD: FS: out of range"},
        {"g1.json", "/PD/FSN/0", "1", "FSN"},
        {"g1.json", "/PD/PD/3", "", "wrong length"},
        {"g1.json", "/LV", "0", "LV"},
        {"g1.json", "/SCR", "0", "SCR"},
        {"g1.json", "/GT", "2.5", "not a whole number"},
        {"g1.json", "/GT", "4294967297", "GT"},
        {"g1.json", "/WEP", "51", "WEP"},
        {"g1.json", "/ACW/0", "7", "ACW"},
        {"g1.json", "/DST", "12", "DST"},
        {"g1.json", "/tut", R"("dance")", "tut"},
        {"g1.json", "/extra", std::string(99, '[') + std::string(99, ']'), "nested"},
        {"p1.json", "/5", "", "wrong length"},
        {"p1.json", "/2", "[]", "not a record"},
        {"p1.json", "/0/CH", "0", "CH"},
        {"p1.json", "/0/CH", "7", "CH"},
        {"p1.json", "/0/TOD", "2", "TOD"},
        {"p1.json", "/1/CN", R"("5")", "not a number"},
        {"p1.json", "/1/CN", "1e300", "CN"},
        {"p1.json", "/1/SS", "0", "SS"},
        {"p1.json", "/1/U/9", "-1", "U"},
        {"p1.json", "/1/AD", "4", "AD"},
        {"p1.json", "", "", "not JSON"},
        {"p1.json", "", "[1e999]", "not JSON"},
        {"p1.json", "", std::string(500'000, '['), "nested"},
        {"p1.json", "", std::string(2'000'000, ' '), "too large"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file + c.pointer);
        files.saveSlot(myData);
        c.pointer.empty() ? write(c.file, c.value) : edit(c.file, c.pointer, c.value);
        const std::string told = stderrOf([&] { EXPECT_FALSE(files.loadSlot(1)); });
        EXPECT_THAT(told, testing::AllOf(isOneLineWith(c.file), HasSubstr(c.reason)));
        // Both halves are kept though only one is damaged, so the pair stays together. The name
        // without .bad still holds the same text, so loading copies and does not move.
        for (const std::string half : {"g1.json", "p1.json"}) EXPECT_TRUE(read(half + ".bad") == read(half)) << half;
    }
    const auto filesKept = std::distance(fs::directory_iterator(folder.path()), {});
    stderrOf([&] { files.loadSlot(1); });
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), {}), filesKept) << "the same damage is kept once";

    files.saveSlot(myData);
    // Unknown keys are allowed, and 2.0 counts as a whole number, unlike 2.5 above.
    edit("g1.json", "/extra", R"({"from": ["a later version"]})");
    edit("p1.json", "/0/SS", "2.0");
    EXPECT_TRUE(files.loadSlot(1));
}

TEST_F(Saves, ThatMayNotBeReadAreMovedAsideAndNeverOverEachOther) {
    fs::permissions(folder.path(), fs::perms::all);
    std::map<std::string, std::string> expected;
    const auto lockUp = [&](const std::string& name, const char* suffix) {
        expected[name + suffix] = read(name);
        fs::permissions(path(name), fs::perms::none);
    };

    // A newcomer takes .bad and the one there moves on to the next free number. This first set is
    // moved to .bad2 when the second comes, the second to .bad3 and the third to .bad4, while the
    // last stays at .bad.
    for (const char* name : {"data.json", "g1.json", "p1.json"}) lockUp(name, ".bad2");  // in the end
    stderrOf([&] {
        const OrdinaryUser user;
        // A root that may not be read gives way to another, and the saves in startGame then need
        // the names that the locked files had.
        myData = ZUL_init::validate(files, dice);
        startGame(1);
    });

    // Also those that nobody has tried to load.
    for (const char* suffix : {".bad3", ".bad4", ".bad"}) {
        for (const char* name : {"data.json", "g1.json", "p1.json"}) lockUp(name, suffix);
        const OrdinaryUser user;
        startGame(1);
    }

    for (const auto& [name, text] : expected) {
        fs::permissions(path(name), fs::perms::owner_read);
        EXPECT_EQ(read(name), text) << name;
    }
}

TEST_F(Saves, ThatCanBeNeitherUsedNorSetAsideAreNotWrittenOver) {
    for (const std::string name : {"data.json", "g1.json", "p1.json", "p1.json.tmp"}) {
        SCOPED_TRACE(name);
        const auto save = [&] { return name == "data.json" ? files.saveRoot(myData) : files.saveSlot(myData); };
        write(name, "precious");
        // The newcomer needs the name .bad, but its holder is about to be made immutable and
        // cannot move on, so nothing can be set aside and the save has to refuse.
        write(name + ".bad", "kept before");
        {
            const test::Immutable stuck(path(name + ".bad"));
            if (!stuck.made()) GTEST_SKIP() << "no file can be made immutable here";
            stderrOf([&] {
                files.loadRoot();
                files.loadSlot(1);
                EXPECT_FALSE(save());
            });
            EXPECT_EQ(files.failure(), "An earlier save is in the way and cannot be set aside");
            EXPECT_EQ(read(name), "precious");
        }

        stderrOf([&] { EXPECT_TRUE(save()); });
        EXPECT_EQ(read(name + ".bad"), "precious");
        EXPECT_EQ(read(name + ".bad2"), "kept before");
        removeKeptCopies();
    }
}

TEST_F(Saves, SetAsideWhateverElseStandsUnderAStagedName) {
    const test::TempFolder elsewhere;
    int week = 5;
    for (const char* name : {"g1.json.tmp", "p1.json.tmp", "data.json.tmp"}) {
        for (const Oddity& thing : oddities(elsewhere.path())) {
            SCOPED_TRACE(thing.kind + " at " + name);
            thing.plant(path(name));
            // A new week for each case, so that a save which silently did nothing would show as
            // the week before.
            moveToWeek(++week);
            stderrOf([&] {
                EXPECT_TRUE(files.saveSlot(myData));
                EXPECT_TRUE(files.saveRoot(myData));
            });
            EXPECT_EQ(savedWeek(), week);
            EXPECT_EQ(Json::parse(read("data.json")).at("g").at("GT"), week);
            EXPECT_FALSE(fs::exists(fs::symlink_status(path(name))));
            if (thing.isKeptAt) {
                EXPECT_TRUE(thing.isKeptAt(path(std::string(name) + ".bad")));
            }
            expectUntouched(elsewhere.path());
            removeKeptCopies();
        }
    }
}

TEST_F(Saves, MoveWhateverStandsUnderTheNameOfAKeptCopyOnBeforeIt) {
    moveToWeek(4);
    files.saveSlot(myData);
    const std::string stale = read("p1.json");
    const test::TempFolder elsewhere;
    for (const std::string name : {"data.json", "g1.json", "p1.json", "p1.json.tmp"}) {
        for (const Oddity& thing : oddities(elsewhere.path())) {
            SCOPED_TRACE(thing.kind + " at " + name + ".bad");
            moveToWeek(5);
            ASSERT_TRUE(files.saveSlot(myData) && files.saveRoot(myData));
            // Staged stores that are not JSON would be refused for that alone. Whole stores of
            // week 4 have to be set aside for their age, which is why the file is made an hour
            // older than g1.json.
            const std::string unusable = name == "p1.json.tmp" ? stale : "precious";
            write(name, unusable);
            fs::last_write_time(path(name), fs::last_write_time(path("g1.json")) - 1h);
            thing.plant(path(name + ".bad"));
            // The link leads nowhere, so a check that follows links would take .bad2 for free. The
            // oddity has to go on to .bad3.
            fs::create_symlink(elsewhere.path() / "nothing", path(name + ".bad2"));  // a number that is taken too

            stderrOf([&] {
                files.loadRoot();
                files.loadSlot(1);
                EXPECT_TRUE(files.saveSlot(myData));
                EXPECT_TRUE(files.saveRoot(myData));
            });
            EXPECT_EQ(read(name + ".bad"), unusable);
            if (thing.isKeptAt) {
                EXPECT_TRUE(thing.isKeptAt(path(name + ".bad3")));
            }
            EXPECT_TRUE(fs::is_symlink(path(name + ".bad2")));
            expectUntouched(elsewhere.path());
            removeKeptCopies();
        }
    }
}

TEST_F(Saves, AnUnusableKeyOfTheRootStartsAfreshAndTheOthersStay) {
    myData.HS[2] = 77;
    myData.TP = 3;
    myData.MFX = false;
    files.saveRoot(myData);
    // Three keys are spoilt in three ways: a null inside HS, TP gone, and a TOD in p that does not
    // fit the fourth store. The unit of repair is the key of the root, not the entry.
    edit("data.json", "/HS/3", "null");
    edit("data.json", "/TP", "");
    edit("data.json", "/p/3/TOD", "1");
    const std::string damaged = read("data.json");

    SaveRoot repaired;
    EXPECT_THAT(stderrOf([&] { repaired = ZUL_init::validate(files, dice); }), isOneLineWith("data.json"));
    EXPECT_EQ(read("data.json.bad"), damaged);
    // Placeholder stores take their cash from the game state that is there, but not their credit.
    EXPECT_EQ(std::tuple(repaired.p[1].CH, repaired.p[1].CN, repaired.p[1].ML), std::tuple(Owner::None, 2e4, 2e5));
    // HS starts afresh as a whole, so the 77 in entry 2 goes with the null beside it, while MFX
    // keeps its false.
    myData.HS = {};
    myData.TP = 0;
    myData.p = repaired.p;
    EXPECT_TRUE(repaired == myData);
    EXPECT_TRUE(files.loadRoot().myData == myData);
}

TEST_F(Saves, ALostRootCostsNoSavedGame) {
    // Four games are started in all, slot 1 by the constructor. Slot 1 then loses its state and
    // slot 5 its stores, which leaves 3 and 6 as the slots that can be recovered.
    for (int slot : {3, 5, 6}) startGame(slot);
    fs::remove(path("g1.json"));
    write("p5.json", "[");
    myData.SL[1] = myData.SL[5] = 1;

    // A root that lost its count of games keeps the player past the first game.
    const std::pair<std::function<void()>, int> losses[] = {
        {[&] { fs::remove(path("data.json")); }, 2},
        {[&] { write("data.json", "{\"TP\":"); }, 2},
        {[&] { edit("data.json", "/SL", "[1]"); }, 4},
        {[&] { edit("data.json", "/SLP", "7"); }, 4},
        {[&] { edit("data.json", "/GP", ""); }, 2},
        {[&] { edit("data.json", "/SLP", "0"); }, 4},
        {[&] { write("data.json", loadsave::toJson(ZUL_init::userData(dice))); }, 2},
    };
    for (const auto& [lose, gamesStarted] : losses) {
        files.saveRoot(myData);
        lose();
        SaveRoot root;
        stderrOf([&] { root = ZUL_init::validate(files, dice); });
        for (int slot : kSlots) EXPECT_EQ(root.slotIsUsed(slot), slot == 3 || slot == 6);
        // The slot is 3 in each case, the first one with a game, though 6 was started last. The
        // count is 4 where GP survived.
        EXPECT_EQ(std::pair(root.GP, root.SLP), std::pair(gamesStarted, 3));
    }

    // Beside one game as well.
    for (const char* name : {"g6.json", "p6.json"}) fs::remove(path(name));
    fs::remove(path("data.json"));
    SaveRoot root;
    stderrOf([&] { root = ZUL_init::validate(files, dice); });
    for (int slot : kSlots) EXPECT_EQ(root.slotIsUsed(slot), slot == 3);
    EXPECT_EQ(std::pair(root.GP, root.SLP), std::pair(2, 3));

    // The first game went bankrupt, and the tutorial is to take its slot again.
    myData.GP = myData.SLP = 0;
    myData.SL[1] = kUsedSlotMarks.high;
    files.saveRoot(myData);
    // SLP is 0 as in one of the losses above, but here GP is 0 too and slot 1 is marked. validate
    // must change nothing, though a game could be recovered from slot 3.
    EXPECT_TRUE(ZUL_init::validate(files, dice) == myData);
}

TEST_F(Saves, WithNoGameToRecoverTheRootIsFresh) {
    fs::remove(path("p1.json"));
    write("data.json", "not JSON");
    // Making a fresh root draws from the dice. The copy is taken before validate uses them, so
    // both roots come from the same numbers.
    SeededDice sameDice = dice;
    stderrOf([&] { EXPECT_TRUE(ZUL_init::validate(files, dice) == ZUL_init::userData(sameDice)); });
    EXPECT_EQ(read("data.json.bad"), "not JSON");
}

}  // namespace
}  // namespace qv
