/*
 * Starts the desktop program: main refuses arguments, finds the assets and hands them to play,
 * which builds the platform, runs the game in its window and returns when that ends. Errors come
 * back to main as exceptions and turn into a message and a failing exit code.
 */
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <exception>

#include "engine/sdl/desktop.h"
#include "engine/sdl/mixer.h"
#include "engine/sdl/refusal.h"
#include "engine/sdl/window.h"
#include "quarvelia.h"

namespace {

using qv::config::kAppName;
using qv::config::kDisplay;

constexpr const char* kBackground = "PNG/bg_main.png";

void play(const std::filesystem::path& assets) {
    engine::sdl::Desktop desktop(kAppName);
    // Two games in one folder would write over each other's list of saved games.
    desktop.lockDocumentsDirectory();

    engine::sdl::Window window(assets, kDisplay);
    engine::sdl::Mixer mixer(assets);
    // Locals go in reverse order, so the game is destroyed before the stage, mixer, window and
    // desktop that it uses.
    engine::Stage stage(kDisplay.content, window.assets());

    qv::SeededDice dice(std::time(nullptr));
    qv::Quarvelia game({stage, mixer, desktop}, qv::Config{.isReleaseBuild = !QUARVELIA_DEBUG_LOG}, dice);
    window.run(stage, [&mixer] { mixer.tend(); });
    // Tells the screens that the game is ending while it still exists; the settings screen saves
    // its change then.
    game.myApp.scenes.willExit();
}

}  // namespace

int main(int argc, char**) {
    if (argc > 1) {
        std::fputs("usage: quarvelia\nThe game takes no arguments.\n", stderr);
        return 2;
    }
    // Declared outside the try so that the handler can use it; it is still empty if findAssets
    // itself refuses.
    std::filesystem::path assets;
    try {
        assets = engine::sdl::findAssets(kAppName, kBackground);
        play(assets);
        return EXIT_SUCCESS;
    } catch (const engine::sdl::Refusal& refusal) {
        std::fprintf(stderr, "quarvelia: %s\n", refusal.what());
        engine::sdl::showRefusal(refusal, assets, kDisplay, kBackground);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "quarvelia: %s\n", error.what());
    }
    return EXIT_FAILURE;
}
