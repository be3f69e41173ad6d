#include <fmt/core.h>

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

std::string textOf(const std::filesystem::path& file) {
    return (std::ostringstream() << std::ifstream(file).rdbuf()).str();
}

// Each slot file that was planted is still there, or kept beside it, unless the player took up that slot's game.
void requireNoGameReplacedUnasked(const Files& planted, const std::filesystem::path& folder, int takenUp) {
    for (const auto& [name, text] : planted) {
        if (name == "data.json" || name[1] - '0' == takenUp) continue;
        bool kept = false;
        for (const auto& file : std::filesystem::directory_iterator(folder)) {
            kept = kept || (file.path().filename().string().starts_with(name) && textOf(file.path()) == text);
        }
        if (!kept) throw std::runtime_error(name + " was replaced, and the player never took up its game");
    }
}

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
    int played = 0;
    int tutorials = 0;
    for (int round = 0; round < count; ++round) {
        Files files = luck.oneOf(originals);
        std::string& victim = luck.oneOf(files).second;
        victim = damaged(victim, luck);
        const test::TempFolder folder;
        for (const auto& [name, text] : files) std::ofstream(folder.path() / name) << text;

        SeededDice dice(round);
        drive::Harness harness({.dataDir = folder.path(), .scale = 1}, dice);
        const Outcome outcome = resumeAndPlayAWeek(harness);
        requireNoErrors(harness);
        requireNoGameReplacedUnasked(files, folder.path(), outcome.takenUp);
        played += outcome.takenUp != 0;
        tutorials += outcome.tutorial;
    }
    return fmt::format("{} damaged saves: {} were resumed and played on, {} began the tutorial, the others refused",
                       count, played, tutorials);
}

}  // namespace qv::shake
