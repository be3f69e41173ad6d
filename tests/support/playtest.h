#pragma once

#include <SDL.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <optional>
#include <utility>

#include "drive/harness.h"
#include "engine/sdl/controls.h"
#include "support/games.h"
#include "support/loaded_dice.h"
#include "support/temp_folder.h"

namespace qv::test {

// Plays the real game through its screens, from an empty data folder. A test fails if any error reaches the listener.
class Playtest : public testing::Test {
protected:
    Playtest() { restart(); }
    ~Playtest() override { EXPECT_THAT(harness->errors, testing::IsEmpty()); }

    // Starts the app anew on the same files, with whatever is in `options` by then.
    void restart() {
        if (harness) {
            EXPECT_THAT(harness->errors, testing::IsEmpty());
        }
        harness.emplace(options, dice);
        settle();
        takeEffects();
    }

    SaveRoot& myData() { return harness->quarvelia.myData; }
    GameState& g() { return myData().g; }
    storeRecord& player() { return myData().p[kPlayer]; }
    App& myApp() { return harness->quarvelia.myApp; }
    const std::string& scene() { return harness->scene(); }

    // Puts a game into memory and onto the disk.
    void install(const SaveRoot& root) {
        myData() = root;
        myApp().saveAll();
        takeEffects();
    }

    void enter(const std::string& name, const Params& params = {}) {
        EXPECT_TRUE(harness->gotoScene(name, params)) << "no scene " << name;
        settle();
    }

    // Long enough for any slide to end.
    void settle() { harness->wait(700ms); }

    // Without letting time pass.
    void touch(const std::string& control) {
        EXPECT_TRUE(harness->tryPress(control)) << "no control " << control << " on " << scene();
    }

    // One control after the other, settling after each.
    template <typename... Names>
    void press(const Names&... controls) {
        ((touch(controls), settle()), ...);
    }

    void back() {
        harness->key(engine::Key::back);
        settle();
    }

    // Each key down and up, through the window's translation of SDL's events. Time stands still.
    void strike(std::initializer_list<SDL_Keycode> keys) {
        engine::sdl::Controls keyboard(
            harness->stage,
            [](int x, int y) {
                return Point{1.0 * x, 1.0 * y};
            },
            [] {});
        for (SDL_Keycode key : keys) {
            for (Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
                SDL_Event event{.key = {.type = type, .keysym = {.sym = key}}};
                keyboard.handle(event);
            }
        }
    }

    std::vector<std::string> texts() { return namesOf(harness->look().texts, &drive::SeenText::text); }
    std::vector<std::string> images() { return namesOf(harness->look().images, &drive::SeenImage::file); }
    std::vector<std::string> controls() {
        return namesOf(drive::controlsOn(harness->stage), &drive::SeenControl::name);
    }
    bool canPress(const std::string& control) { return std::ranges::count(controls(), control) > 0; }
    drive::Effects takeEffects() { return std::exchange(harness->effects, {}); }

    // Every text on show lies on the screen, overlaps no other, and is at least this large.
    void expectReadable(double smallest = 11) {
        const auto seen = harness->look().texts;
        for (auto text = seen.begin(); text != seen.end(); ++text) {
            const Bounds& box = text->bounds;
            EXPECT_GE(text->size, smallest) << scene() << ": " << text->text;
            EXPECT_TRUE(box.x >= 0 && box.right() <= kScreen.w && box.y >= 0 && box.bottom() <= kScreen.h)
                << scene() << ": off the screen: " << text->text;
            for (auto other = seen.begin(); other != text; ++other) {
                const Bounds both = box.clippedTo(other->bounds);
                EXPECT_TRUE(both.w <= 0 || both.h <= 1) << scene() << ": " << text->text << " overlaps " << other->text;
            }
        }
    }

    TempFolder folder;
    LoadedDice dice;
    drive::Options options{.dataDir = folder.path(), .scale = 1};
    std::optional<drive::Harness> harness;

private:
    template <typename Seen>
    static std::vector<std::string> namesOf(const std::vector<Seen>& seen, std::string Seen::*name) {
        std::vector<std::string> names;
        for (const Seen& each : seen) names.push_back(each.*name);
        return names;
    }
};

}  // namespace qv::test
