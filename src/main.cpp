#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <exception>

#include "engine/sdl/desktop.h"
#include "engine/sdl/folder_lock.h"
#include "engine/sdl/mixer.h"
#include "engine/sdl/window.h"
#include "quarvelia.h"

namespace {

void play() {
    using qv::config::kAppName;
    using qv::config::kDisplay;

    engine::sdl::Desktop desktop(kAppName);
    // Two games in one folder would write over each other's list of saved games.
    const engine::sdl::FolderLock lock(desktop.documentsDirectory());

    const std::filesystem::path assets = engine::sdl::findAssets(kAppName, "PNG/bg_main.png");
    engine::sdl::Window window(assets, kDisplay);
    engine::sdl::Mixer mixer(assets);
    engine::Stage stage(kDisplay.content, window.assets());

    qv::SeededDice dice(std::time(nullptr));
    qv::Quarvelia game({stage, mixer, desktop}, qv::Config{.isReleaseBuild = !QUARVELIA_DEBUG_LOG}, dice);
    window.run(stage);
    game.myApp.scenes.willExit();
}

}  // namespace

int main(int argc, char**) {
    if (argc > 1) {
        std::fputs("usage: quarvelia\nThe game takes no arguments.\n", stderr);
        return 2;
    }
    try {
        play();
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "quarvelia: %s\n", error.what());
        return EXIT_FAILURE;
    }
}
