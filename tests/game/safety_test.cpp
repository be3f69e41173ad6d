// What keeps a slip of the hand, a closed window, a full disk or a second copy from costing the player a game.
#include <fstream>
#include <map>
#include <optional>
#include <sstream>

#include "engine/sdl/desktop.h"
#include "engine/sdl/folder_lock.h"
#include "engine/sdl/refusal.h"
#include "support/full_disk.h"
#include "support/ordinary_user.h"
#include "support/playtest.h"

namespace qv::test {
namespace {

using drive::Effects;
using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;

using Road = std::vector<const char*>;

class Safety : public Playtest {
protected:
    // From a fresh start to the town map of a game in slot 4, and on by these controls.
    void resumeAndPress(const Road& road) {
        SaveRoot root = startedGame();
        root.SLP = 4;
        root.SL[4] = 200;
        root.p[kPlayer].PMT = 1;
        root.p[kPlayer].CN = 1'000'000;
        restart();
        install(root);
        press("PLAY GAME", "slot4");
        for (const char* control : road) press(control);
        takeEffects();
    }

    Effects exitApp() {
        takeEffects();
        myApp().scenes.willExit();
        return takeEffects();
    }

    bool noticeIsUp() {
        const std::vector<std::string> seen = texts();
        return seen.back().starts_with("The game could not be saved.\nThe disk is full.") && canPress("dismiss");
    }
};

TEST_F(Safety, ADoubleClickDoesWhatOneClickDoes) {
    const std::pair<Road, std::string> cases[] = {
        {{"home", "PLAY GAME"}, "delete4"},
        {{"marketingTouch"}, "Change Budget"},
        {{"insuranceTouch"}, "Auto-Buy"},
        {{"insuranceTouch", "Auto-Buy"}, "Average"},
        {{"buildingTouch", "Change Budget"}, "Standard"},
        {{"wholesalerTouch", "row1", "buy", "field", "7"}, "OK"},
    };
    for (const auto& [road, control] : cases) {
        for (const Point towards : {Point{0, 0}, Point{-0.4, 0.45}, Point{0.4, 0.45}}) {
            resumeAndPress(road);
            const auto seen = harness->look().controls;
            const auto target = std::ranges::find(seen, control, &drive::SeenControl::name);
            ASSERT_NE(target, seen.end()) << control;
            const Bounds& area = target->bounds;
            const Point at = area.center() + Point{towards.x * area.w, towards.y * area.h};

            harness->tap(at);
            harness->wait(150ms);
            const auto afterOne = std::pair(myData(), texts());
            harness->tap(at);
            settle();
            EXPECT_TRUE(std::pair(myData(), texts()) == afterOne) << control << " at " << at.x << ", " << at.y;
        }
    }
}

const Effects kSaved{"write g4.json", "write p4.json", "write data.json"};

TEST_F(Safety, ExitingInThePlayersTurnKeepsAllThatWasConfirmed) {
    const Road roads[] = {
        {},
        {"wholesalerTouch", "row1", "buy", "MID", "BUY", "buy", "LOW"},
        {"wholesalerTouch", "row1", "buy", "MID", "BUY", "menu", "storeTouch", "row1", "edit", "MORE", "field", "7"},
        {"laborTouch", "Change Budget", "Generous", "tip"},
        {"insuranceTouch", "Buy Now"},
        {"bankTouch", "menu", "endTurn"},
    };
    for (const Road& road : roads) {
        resumeAndPress(road);
        const SaveRoot before = myData();
        EXPECT_EQ(exitApp(), kSaved) << scene();
        const auto saved = myApp().files.loadSlot(4).value();
        EXPECT_TRUE(saved.g == before.g && saved.p == before.p) << scene();
    }
}

TEST_F(Safety, ExitingOnTheSalesDataBeginsTheTurnAndOnTheSettingsKeepsAChange) {
    resumeAndPress({"wholesalerTouch"});
    g().SCR = ResumePoint::WeekClosed;
    player().USL[7] = 10;
    enter("salesresult_3");
    press("edit", "MORE", "SET PRICE");
    EXPECT_EQ(exitApp(), kSaved);
    const auto saved = myApp().files.loadSlot(4).value();
    EXPECT_EQ(std::pair(saved.g.SCR, saved.p[kPlayer].UP[7]), std::pair(ResumePoint::PlayersTurn, 1'400.0));

    restart();
    press("settings", "sound");
    exitApp();
    restart();
    EXPECT_FALSE(myData().MFX);
}

TEST_F(Safety, ExitingAnywhereElseWritesNothing) {
    resumeAndPress({"endTurn"});
    g().GT = 12;
    touch("YES");
    EXPECT_THAT(exitApp(), IsEmpty()) << "the turn has ended, though its screen is still on show";

    g().ACW = {2, 100};
    g().ACS = {3, 50};
    for (const char* name : {"event_op",
                             "event_tax",
                             "event_auction",
                             "event_1",
                             "event_2",
                             "rankorder",
                             "event_winner",
                             "event_bankrupt",
                             "event_gameover",
                             "rateme",
                             "turnorder",
                             "event_auction_result",
                             "construction_result",
                             "event_0",
                             "salesresult_1",
                             "salesresult_2",
                             "home",
                             "newOrContinue",
                             "pickLevel",
                             "pickRole",
                             "tips",
                             "acOption"}) {
        enter(name, {{{"op", 2}, {"event", 2}}});
        EXPECT_THAT(exitApp(), IsEmpty()) << name;
    }
}

TEST_F(Safety, AFailedSaveIsToldOnceUntilOneHasWorked) {
    resumeAndPress({"laborTouch", "menu"});
    g().PD.PA = {};
    {
        const FullDisk disk(100);
        press("wholesalerTouch");
        EXPECT_TRUE(noticeIsUp()) << "over the next screen, and over that screen's own message";
        back();
        EXPECT_FALSE(noticeIsUp());
        EXPECT_THAT(texts(), Contains(HasSubstr("sold out")));
        press("dismiss", "menu", "laborTouch");
        EXPECT_FALSE(noticeIsUp());
    }
    press("menu", "marketingTouch");
    EXPECT_FALSE(noticeIsUp());

    // With room for the slot's files but not for the larger save root, saving does not work either.
    const FullDisk disk(std::filesystem::file_size(folder.path() / "p4.json") + 500);
    press("menu", "home");
    EXPECT_TRUE(noticeIsUp() && scene() == "home");
    press("dismiss", "PLAY GAME", "slot4", "dismiss", "home");
    EXPECT_FALSE(noticeIsUp());

    restart();
    EXPECT_TRUE(noticeIsUp()) << "before anything can be lost";
}

TEST_F(Safety, AFailedSlotIsToldThoughTheSaveRootWasWritten) {
    resumeAndPress({});
    std::filesystem::remove(folder.path() / "g4.json");
    std::filesystem::create_directory(folder.path() / "g4.json");
    press("home");
    EXPECT_THAT(takeEffects(), Contains("write data.json"));
    EXPECT_THAT(texts(), Contains(HasSubstr("could not be saved.\nA folder stands where a save belongs.")));
}

// A copy of the game on a folder of saved games of its own, which it holds as the real game does. What is to be in the
// folder before the copy starts is put there first.
class SavedGamesFolder : public testing::Test {
protected:
    void start() {
        desktop.lockDocumentsDirectory();
        game.emplace(engine::Platform{copy.stage, copy.audio, desktop}, Config{}, dice);
    }

    const TempFolder home;
    const bool homeIsSet_ = setenv("XDG_DATA_HOME", home.path().c_str(), 1) == 0;
    const std::filesystem::path saves = home.path() / "quarvelia";
    engine::sdl::Desktop desktop{"quarvelia"};
    drive::Headless copy{{.dataDir = saves, .scale = 1}};
    SeededDice dice{1};
    std::optional<Quarvelia> game;
};

// Another copy of the game, started on the same folder of saved games, which it holds while it lives. Starting, it
// writes its own list of slots, settings and scores there.
struct AnotherCopy {
    explicit AnotherCopy(const std::filesystem::path& saves) : copy({.dataDir = saves, .scale = 1}) {
        desktop.lockDocumentsDirectory();
        game.emplace(engine::Platform{copy.stage, copy.audio, desktop}, Config{}, dice);
    }

    engine::sdl::Desktop desktop{"quarvelia"};
    drive::Headless copy;
    SeededDice dice{2};
    std::optional<Quarvelia> game;
};

// Each file in the folder by its name, with a digest of its text that is short enough to read in a failure.
std::map<std::string, std::size_t> contentsOf(const std::filesystem::path& folder) {
    std::map<std::string, std::size_t> found;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        std::ostringstream text;
        text << std::ifstream(entry.path()).rdbuf();
        found[entry.path().filename()] = std::hash<std::string>()(text.str());
    }
    return found;
}

// A sync tool or a file manager moves the folder away while the game runs, and another copy may start meanwhile.
TEST_F(SavedGamesFolder, IsLockedAgainWhenMadeAgainAndNeverWrittenOnceAnotherCopyHasHeldIt) {
    namespace fs = std::filesystem;
    using engine::sdl::Desktop;
    start();

    fs::rename(saves, home.path() / "moved");
    EXPECT_TRUE(game->files.saveRoot(game->myData));
    EXPECT_TRUE(fs::exists(saves / "data.json"));
    EXPECT_THROW(Desktop("quarvelia").lockDocumentsDirectory(), engine::sdl::Refusal);

    // As the player has it back from a backup of what was last saved.
    fs::rename(saves, home.path() / "copied");
    fs::copy(home.path() / "copied", saves);
    EXPECT_TRUE(game->files.saveRoot(game->myData));
    EXPECT_THROW(Desktop("quarvelia").lockDocumentsDirectory(), engine::sdl::Refusal);

    fs::rename(saves, home.path() / "moved again");
    std::map<std::string, std::size_t> theirs;
    testing::internal::CaptureStderr();
    {
        const AnotherCopy other(saves);
        theirs = contentsOf(saves);
        EXPECT_FALSE(game->files.saveRoot(game->myData));
        EXPECT_EQ(game->files.failure(), "Another copy of the game now uses its folder");
    }
    EXPECT_FALSE(game->files.saveRoot(game->myData) || game->files.saveSlot(game->myData))
        << "once the other copy has closed";
    EXPECT_EQ(game->files.failure(), "Another copy of the game now uses its folder");
    EXPECT_EQ(contentsOf(saves), theirs);
    EXPECT_NO_THROW(Desktop("quarvelia").lockDocumentsDirectory()) << "the other copy can start on it again";

    fs::remove_all(saves);
    EXPECT_FALSE(game->files.saveRoot(game->myData));
    EXPECT_FALSE(fs::exists(saves)) << "made again";
    EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("another copy"));
}

// Another copy started on the folder made anew, and closed again, before this one came to save. Its saves are neither
// written over nor tidied, and the folder is left to it, until this copy's own folder is back.
TEST_F(SavedGamesFolder, IsNotWrittenWhereAnotherCopyLeftItsSavesInItsPlace) {
    namespace fs = std::filesystem;
    const fs::path away = home.path() / "away";
    start();
    copy.wait(700ms);
    fs::rename(saves, away);
    AnotherCopy{saves};
    const auto theirs = contentsOf(saves);
    ASSERT_NE(theirs.at("data.json"), contentsOf(away).at("data.json"));

    testing::internal::CaptureStderr();
    for (const char* control : {"PLAY GAME", "character1"}) {
        EXPECT_TRUE(copy.tryPress(control)) << control;
        copy.wait(700ms);
    }
    std::vector<std::string> texts;
    for (const drive::SeenText& seen : drive::lookAt(copy.stage).texts) texts.push_back(seen.text);
    EXPECT_THAT(texts, Contains(HasSubstr("saved.\nThe game's folder was replaced by another.")));
    EXPECT_FALSE(game->files.saveSlot(game->myData) || game->files.saveRoot(game->myData));
    EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("saves that this copy did not write"));
    EXPECT_EQ(contentsOf(saves), theirs);
    EXPECT_NO_THROW(engine::sdl::Desktop("quarvelia").lockDocumentsDirectory()) << "the folder is left to the other";
    EXPECT_THROW(engine::sdl::FolderLock{away}, engine::sdl::Refusal) << "the folder held before is held still";

    fs::rename(saves, home.path() / "theirs");
    fs::rename(away, saves);
    EXPECT_TRUE(game->files.saveSlot(game->myData) && game->files.saveRoot(game->myData));
    EXPECT_THAT(copy.errors, IsEmpty());
}

// The folder is moved away while a copy waits on the title, a backup is put back in its place with a damaged game that
// the list of slots names, and a second copy starts on it. The first may read there, but changes nothing.
TEST_F(SavedGamesFolder, IsLeftAsItIsByACopyThatLostItWhileLoadingOrStartingAGame) {
    namespace fs = std::filesystem;
    SaveRoot root = startedGame();
    std::tie(root.GP, root.SLP, root.SL[3]) = std::tuple(3, 3, 200);
    loadsave::SaveFiles backup(saves);
    ASSERT_TRUE(backup.saveSlot(root) && backup.saveRoot(root));
    start();
    copy.wait(700ms);

    fs::rename(saves, home.path() / "moved");
    fs::copy(home.path() / "moved", saves);
    std::ofstream(saves / "g3.json") << "[";
    engine::sdl::Desktop other("quarvelia");
    other.lockDocumentsDirectory();
    const auto before = contentsOf(saves);

    testing::internal::CaptureStderr();
    for (const char* control : {"PLAY GAME", "dismiss", "slot3", "BEGINNER", "character1"}) {
        EXPECT_TRUE(copy.tryPress(control)) << control;
        copy.wait(700ms);
        EXPECT_EQ(contentsOf(saves), before) << "after " << control;
        if (control == std::string("PLAY GAME")) {
            std::vector<std::string> texts;
            for (const drive::SeenText& seen : drive::lookAt(copy.stage).texts) texts.push_back(seen.text);
            EXPECT_THAT(texts, Contains(HasSubstr("saved.\nAnother copy of the game now uses its folder.")));
        }
    }
    EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("another copy"));
    EXPECT_THAT(copy.errors, IsEmpty());
}

// Whatever else takes the folder's place while the game runs, the player is told that the folder cannot be written.
TEST_F(SavedGamesFolder, ThatGaveWayToWhatCannotBeHeldIsToldAsOneThatCannotBeWritten) {
    namespace fs = std::filesystem;
    const fs::path away = home.path() / "away";
    start();

    const std::pair<const char*, std::function<void()>> replacements[] = {
        {"a link that leads nowhere", [&] { fs::create_symlink(home.path() / "nowhere", saves); }},
        {"a file", [&] { std::ofstream(saves) << "in the way"; }},
        {"a folder that may be written but not read",
         [&] { fs::create_directory(saves), fs::permissions(saves, fs::perms::owner_write | fs::perms::owner_exec); }},
    };
    for (const auto& [kind, replace] : replacements) {
        SCOPED_TRACE(kind);
        fs::rename(saves, away);
        replace();
        {
            const OrdinaryUser user({home.path()});
            testing::internal::CaptureStderr();
            EXPECT_FALSE(game->files.saveRoot(game->myData));
            testing::internal::GetCapturedStderr();
        }
        EXPECT_EQ(game->files.failure(), "The game's folder cannot be written");
        EXPECT_FALSE(fs::exists(home.path() / "nowhere"));
        fs::remove_all(saves);
        fs::rename(away, saves);
        EXPECT_TRUE(game->files.saveRoot(game->myData));
    }
}

}  // namespace
}  // namespace qv::test
