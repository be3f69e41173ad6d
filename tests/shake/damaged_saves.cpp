#include <fmt/core.h>
#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "core/state/save_json.h"
#include "core/state/save_root.h"
#include "shake/shake.h"
#include "support/games.h"
#include "support/scripted_player.h"
#include "support/temp_folder.h"

namespace qv::shake {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;
using Files = std::map<std::string, std::string>;

Files filesOf(SaveRoot myData, bool weekClosed) {
    if (weekClosed) {
        SeededDice dice(1);
        Game game(myData, dice);
        test::manageStore(game);
        test::finishWeek(game);
    }
    return {{"data.json", loadsave::toJson(myData)},
            {"g1.json", loadsave::toJson(myData.g)},
            {"p1.json", loadsave::toJson(myData.p)}};
}

enum class Root { MadeAfresh, Lost, AfterTheFirstGameWentBankrupt };

// Two saved games beside a "data.json" that lists neither, or that marks only slot 1 used but has no open slot.
Files besideAFreshRoot(Root root) {
    Files files = filesOf(test::lateGame(), false);
    const SaveRoot other = test::startedGame(Level::Master, 2);
    files["g2.json"] = loadsave::toJson(other.g);
    files["p2.json"] = loadsave::toJson(other.p);
    SeededDice dice(3);
    SaveRoot fresh = ZUL_init::userData(dice);
    if (root == Root::AfterTheFirstGameWentBankrupt) fresh.SL[1] = kUsedSlotMarks.high;
    files["data.json"] = loadsave::toJson(fresh);
    if (root == Root::Lost) files.erase("data.json");
    return files;
}

std::string textOf(const fs::path& file) { return (std::ostringstream() << std::ifstream(file).rdbuf()).str(); }

// Every plain file in the folder and in the folders within it, by its path there. No link is followed, and no pipe
// opened.
Files plainFilesIn(const fs::path& folder) {
    Files found;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.symlink_status().type() == fs::file_type::regular) {
            found[fs::relative(entry.path(), folder).string()] = textOf(entry.path());
        }
    }
    return found;
}

// Whether the file is still there, or kept beside it: under its name with something after it, such as ".bad2". A file
// within a folder counts where that folder was moved.
bool isKept(const Files& found, const std::string& name, const std::string& text) {
    const fs::path planted(name);
    const std::string top = planted.begin()->string();
    const fs::path within = planted.lexically_relative(top);
    return std::ranges::any_of(found, [&](const auto& file) {
        const fs::path path(file.first);
        return file.second == text && path.begin()->string().starts_with(top) &&
               path.lexically_relative(*path.begin()) == within;
    });
}

// Each slot file that was planted is still there, or kept beside it, unless the player took up that slot's game.
void requireNoGameReplacedUnasked(const Files& planted, const fs::path& folder, int takenUp) {
    const Files found = plainFilesIn(folder);
    for (const auto& [name, text] : planted) {
        if (name == "data.json" || name[1] - '0' == takenUp) continue;
        if (!isKept(found, name, text))
            throw std::runtime_error(name + " was replaced, and the player never took up its game");
    }
}

// What sync tools, backups, file managers and crashes leave under the names that a save needs: the names it stages
// under, and those of the copies that it keeps.
const std::array kNamesInTheWay{"data.json.tmp", "g1.json.tmp",     "p1.json.tmp", "g2.json.tmp", "data.json.bad",
                                "g1.json.bad",   "p1.json.tmp.bad", "p2.json.bad", "g1.json.bad2"};

enum class Oddity { Folder, Pipe, LinkToNothing, LinkOut, HardLinkOut, HardLinkIn };
const std::array kOddities{Oddity::Folder,  Oddity::Pipe,        Oddity::LinkToNothing,
                           Oddity::LinkOut, Oddity::HardLinkOut, Oddity::HardLinkIn};

// What was left in the way of the saves, and a folder outside that they may not write to.
struct InTheWay {
    Files games;  // in folders that were left there, by their paths in the save folder
    test::TempFolder outside;
    Files outsideFiles;
    int rounds = 0;

    void plant(const fs::path& folder, const Files& slotFiles, Luck& luck) {
        outsideFiles = {{"game.json", slotFiles.begin()->second}};
        std::ofstream(outside.path() / "game.json") << slotFiles.begin()->second;
        for (int count = luck.random(1, 3); count > 0; --count) {
            const std::string name = luck.oneOf(kNamesInTheWay);
            const fs::path at = folder / name;
            if (fs::exists(fs::symlink_status(at))) continue;
            const auto& [inside, text] = luck.oneOf(slotFiles);
            switch (luck.oneOf(kOddities)) {
                case Oddity::Folder:
                    fs::create_directory(at);
                    std::ofstream(at / inside) << text;
                    games[name + "/" + inside] = text;
                    break;
                case Oddity::Pipe: mkfifo(at.c_str(), 0600); break;
                case Oddity::LinkToNothing: fs::create_symlink(outside.path() / "nothing", at); break;
                case Oddity::LinkOut: fs::create_symlink(outside.path() / "game.json", at); break;
                case Oddity::HardLinkOut: fs::create_hard_link(outside.path() / "game.json", at); break;
                case Oddity::HardLinkIn: fs::create_hard_link(folder / inside, at); break;
            }
        }
        ++rounds;
    }

    // Nothing left in the way costs a game, and nothing was written outside the folder, through a link or otherwise.
    void requireAllKept(const fs::path& folder) {
        const Files found = plainFilesIn(folder);
        for (const auto& [name, text] : games) {
            if (!isKept(found, name, text)) throw std::runtime_error("the game in the folder " + name + " was lost");
        }
        if (plainFilesIn(outside.path()) != outsideFiles) {
            throw std::runtime_error("a save was written outside its folder");
        }
        games.clear();
    }
};

Json anotherValue(const Json& old, Luck& luck) {
    if (old.is_number() && luck.percent(50)) {
        const double value = old;
        return luck.oneOf(std::array{value + 1, value - 1, -value, value * 10, value * 1000, value + 0.5});
    }
    const Json odd = {nullptr,
                      true,
                      "done",
                      "",
                      Json::array(),
                      Json::object(),
                      Json::array({1, 2}),
                      0,
                      1,
                      -1,
                      7,
                      51,
                      222,
                      -222,
                      1e3,
                      1e6,
                      1e9,
                      2'147'483'648,
                      1e15,
                      -1e15,
                      1e300};
    return luck.oneOf(odd);
}

// Walks down to some value, and drops or changes it.
void changeSomething(Json& json, Luck& luck) {
    if (!json.is_structured() || json.empty()) return;
    const auto member = std::next(json.begin(), luck.random(0, json.size() - 1));
    if (member->is_structured() && luck.percent(90)) return changeSomething(*member, luck);
    if (luck.percent(15)) {
        json.erase(member);
    } else {
        *member = anotherValue(*member, luck);
    }
}

std::string damaged(std::string text, Luck& luck) {
    const int kind = luck.random(1, 100);
    const auto place = static_cast<std::size_t>(luck.random(0, text.size() - 1));
    if (kind <= 8) return text.substr(0, place);
    if (kind <= 14) return text.replace(place, 1, 1, static_cast<char>(luck.random(0, 255)));
    if (kind <= 15) return text.insert(place, 100'000, '[');
    Json json = Json::parse(text);
    for (int changes = luck.percent(70) ? 1 : 3; changes > 0; --changes) changeSomething(json, luck);
    return json.dump();
}

struct Outcome {
    int takenUp = 0;  // the slot whose game was played on
    bool tutorial = false;
};

// Takes slot 1 where the slots are offered, and a character where the tutorial starts, which saves its game at once.
Outcome resumeAndPlayAWeek(drive::Harness& harness) {
    harness.wait(700ms);
    for (const char* control : {"PLAY GAME", "dismiss", "slot1"}) {
        if (harness.tryPress(control)) harness.wait(700ms);
    }
    if (harness.scene() == "pickLevel") return {};
    if (harness.scene() == "pickRole") {
        if (!harness.tryPress("character4")) throw std::runtime_error("no character to choose");
        harness.wait(700ms);
        return {.tutorial = true};
    }

    const GameState& g = harness.quarvelia.myData.g;
    const int week = g.GT;
    test::ScriptedPlayer player(harness);
    for (int steps = 0; harness.scene() != "home" && (g.GT == week || g.SCR != ResumePoint::PlayersTurn); ++steps) {
        if (steps > 100) throw std::runtime_error("the week does not end on " + harness.scene());
        player.idleStep();
        requireNoErrors(harness);
    }
    return {.takenUp = harness.quarvelia.myData.SLP};
}

}  // namespace

std::string damagedSaves(int count, std::uint64_t seed) {
    const std::array originals{filesOf(test::startedGame(), false),
                               filesOf(test::startedGame(Level::Master), true),
                               filesOf(test::lateGame(), false),
                               filesOf(test::lateGame(Level::Beginner, 59), true),
                               besideAFreshRoot(Root::MadeAfresh),
                               besideAFreshRoot(Root::Lost),
                               besideAFreshRoot(Root::AfterTheFirstGameWentBankrupt)};
    Luck luck(seed);
    Luck oddLuck(seed + 1);  // apart, so that the damage done is the same with odd files in the way or without
    InTheWay inTheWay;
    int played = 0;
    int tutorials = 0;
    for (int round = 0; round < count; ++round) {
        Files files = luck.oneOf(originals);
        std::string& victim = luck.oneOf(files).second;
        victim = damaged(victim, luck);
        const test::TempFolder folder;
        for (const auto& [name, text] : files) std::ofstream(folder.path() / name) << text;
        if (oddLuck.percent(50)) inTheWay.plant(folder.path(), files, oddLuck);

        SeededDice dice(round);
        drive::Harness harness({.dataDir = folder.path(), .scale = 1}, dice);
        const Outcome outcome = resumeAndPlayAWeek(harness);
        requireNoErrors(harness);
        requireNoGameReplacedUnasked(files, folder.path(), outcome.takenUp);
        inTheWay.requireAllKept(folder.path());
        const std::string& failure = harness.quarvelia.files.failure();
        if (!failure.empty()) throw std::runtime_error("a save failed: " + failure);
        played += outcome.takenUp != 0;
        tutorials += outcome.tutorial;
    }
    return fmt::format(
        "{} damaged saves, {} with odd files in the way: {} were resumed and played on, {} began the tutorial, the "
        "others refused",
        count, inTheWay.rounds, played, tutorials);
}

}  // namespace qv::shake
