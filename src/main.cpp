#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <exception>

#include "engine/sdl/desktop.h"
#include "engine/sdl/mixer.h"
#include "engine/sdl/window.h"
#include "quarvelia.h"

namespace {

void play() {
    using qv::config::kAppName;
    using qv::config::kDisplay;

    const std::filesystem::path assets = engine::sdl::findAssets(kAppName, "PNG/bg_main.png");
    engine::sdl::Window window(assets, kDisplay);
    engine::sdl::Mixer mixer(assets);
    engine::sdl::Desktop desktop(kAppName);
    engine::Stage stage(kDisplay.content, window.assets());

    qv::SeededDice dice(std::time(nullptr));
    qv::Quarvelia game({stage, mixer, desktop}, qv::Config{}, dice);
    window.run(stage);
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
