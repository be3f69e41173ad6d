/*
 * Plays games with random input until the count is used up, and throws at the first fault. Each
 * game gets a flavour, a starting point and a Monkey with its own data folder. For each input the
 * Monkey lets a random time pass, then looks for errors and loads again what the game has just
 * saved. One Luck feeds all these choices, so a change in the order of its draws changes what a
 * seed plays.
 */
#include <fmt/format.h>

#include <algorithm>
#include <optional>
#include <set>
#include <utility>

#include "core/state/save_json.h"
#include "shake/shake.h"
#include "support/games.h"
#include "support/temp_folder.h"

namespace qv::shake {
namespace {

using engine::Key;
using engine::Touch;

constexpr int kInputsPerGame = 2500;

// Nothing for a fresh installation.
std::optional<SaveRoot> startingPoint(int kind, Luck& luck) {
    if (kind == 0) return std::nullopt;
    const Level level{luck.random(1, 4)};
    // Kind 1 is an early game; kinds 2 and 3 lie past week 46, with all fifty products out.
    const int week = kind == 1 ? 7 : luck.random(55, 60);
    SaveRoot myData = test::lateGame(level, week, luck.random(1, 1'000'000));
    if (kind == 3) myData.g.WP = luck.oneOf(std::array{5e6, 5e7, 1e9});  // the endings are near
    // 2e9 stands twice, so it comes up two times in three. It is above even the largest winning
    // point, 1e9.
    if (kind == 3) myData.p[luck.random(1, 2)].CN = luck.oneOf(std::array{-1e6, 2e9, 2e9});
    return myData;
}

class Monkey {
public:
    Monkey(drive::Flavour flavour, const std::optional<SaveRoot>& start, Luck& luck)
        : luck_(luck), dice_(luck.random(1, 1'000'000)), options_{folder_.path(), 1, flavour, luck.percent(30)} {
        if (start) {
            SaveRoot myData = *start;
            // The saves must be in the folder before the harness starts on it.
            files_.saveSlot(myData);
            files_.saveRoot(myData);
        }
        harness_.emplace(options_, dice_);
    }

    const std::string& scene() const { return harness_->scene(); }

    void poke() {
        input();
        // The inner draw picks the longest wait, the outer one the wait itself. A 0 lets no time
        // pass, so the next input lands in the same moment.
        harness_->wait(
            std::chrono::milliseconds(luck_.random(0, luck_.oneOf(std::array{0, 20, 150, 700, 1400, 1400}))));
        if (luck_.random(1, 200) == 1) harness_->screen.render(harness_->stage);
        if (luck_.random(1, 100) == 1) requireAWayOn();
        // Errors are looked at first, since checkEffects may replace the harness, and its list of
        // errors would go with it.
        requireNoErrors(*harness_);
        checkEffects();
    }

    // With the back key alone, where there is one.
    void requireAWayHome() {
        if (options_.flavour != drive::Flavour::Android) return;
        for (int presses = 0; presses < 10 && scene() != "home"; ++presses) {
            harness_->wait(700ms);
            harness_->key(Key::back);
        }
        if (scene() != "home") throw std::runtime_error("the back key does not lead home from " + scene());
    }

private:
    Point anywhere() {
        const int x = luck_.random(-10, 490);
        return {x, luck_.random(-10, 330)};
    }

    // Those that leave the game are mostly passed over, or it would never get far.
    Point someControl() {
        const auto controls = drive::controlsOn(harness_->stage);
        if (controls.empty()) return anywhere();
        const auto* control = &luck_.oneOf(controls);
        const bool leaves = control->name == "home" || control->name == "exit" || control->name.starts_with("delete");
        // This draws again only once and may hit a leaving control again. With one such among
        // five, its chance here drops from 20% to 4% + 3.2% = 7.2%.
        if (leaves && luck_.percent(80)) control = &luck_.oneOf(controls);
        for (const auto& other : controls) {
            if ((other.name == "endTurn" || other.name == "PLAY GAME") && luck_.percent(25)) control = &other;
        }
        return control->bounds.center();
    }

    void input() {
        const int kind = luck_.random(1, 100);
        if (kind <= 70) return harness_->tap(someControl());
        if (kind <= 82) return harness_->tap(anywhere());
        if (kind <= 86) return harness_->key(Key::back);
        if (kind <= 88) return harness_->key(luck_.percent(50) ? Key::volumeUp : Key::volumeDown);
        const Point from = someControl();
        if (kind <= 92) return harness_->drag(from, anywhere());
        if (kind <= 94) return harness_->stage.wheel(from, luck_.random(-3, 3));
        // Half a touch: the rest comes after other inputs, or never.
        harness_->stage.touch({luck_.oneOf(std::array{Touch::Began, Touch::Moved, Touch::Ended}), from});
    }

    void requireAWayOn() {
        harness_->wait(1500ms);
        if (drive::controlsOn(harness_->stage).empty()) throw std::runtime_error("nothing takes a tap on " + scene());
        loadsave::toJson(harness_->quarvelia.myData);  // throws when the game could not be saved
    }

    void checkEffects() {
        // Taking the list empties it, so no effect is checked twice.
        const drive::Effects effects = std::exchange(harness_->effects, {});
        for (const std::string& effect : effects) {
            // The slot is the digit right after "write p": an effect that starts with "write p3"
            // loads slot 3.
            if (effect.starts_with("write p") && !files_.loadSlot(effect[7] - '0')) {
                throw std::runtime_error("a slot does not load, saved on the way to " + scene());
            }
            if (effect == "write data.json") {
                const loadsave::FoundRoot root = files_.loadRoot();
                if (root.keys.empty() || !root.damage.empty()) throw std::runtime_error("data.json does not load");
            }
        }
        // After an exit the app starts again on the same folder, and so from its own saves.
        if (std::ranges::count(effects, "exit") > 0) harness_.emplace(options_, dice_);
    }

    Luck& luck_;
    // The order of the members matters: files_ and options_ take the path of folder_ as they are
    // initialised, and harness_ comes last so that it is destroyed before the folder.
    test::TempFolder folder_;
    loadsave::SaveFiles files_{folder_.path()};
    SeededDice dice_;
    drive::Options options_;
    std::optional<drive::Harness> harness_;
};

}  // namespace

std::string randomInputs(int count, std::uint64_t seed) {
    Luck luck(seed);
    std::set<std::string> scenes;
    int games = 0;
    // Three flavours and four starting points, so that twelve games meet every pair.
    for (int done = 0; done < count; ++games) {
        Monkey monkey(static_cast<drive::Flavour>(games % 3), startingPoint(games % 4, luck), luck);
        // A count of 6000 gives games of 2500, 2500 and 1000 inputs.
        for (int input = 0; input < kInputsPerGame && done < count; ++input, ++done) {
            monkey.poke();
            scenes.insert(monkey.scene());
        }
        monkey.requireAWayHome();
    }
    return fmt::format("{} inputs in {} games reached {} screens: {}", count, games, scenes.size(),
                       fmt::join(scenes, " "));
}

}  // namespace qv::shake
