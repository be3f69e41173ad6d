#pragma once

#include <functional>

#include "engine/sdl/renderer.h"

namespace engine::sdl {

// The app's window and its event loop.
class Window {
public:
    // Throws when there is no display.
    Window(const std::filesystem::path& assetFolder, const DisplaySettings& settings);

    Assets& assets() { return renderer_.assets(); }
    // Returns when the window is closed, the app asks to exit, or SIGTERM, SIGINT or SIGHUP arrives. Sleeps while
    // nothing moves, and draws nothing while nobody can see it. Calls `tend` at every turn, after the events, and any
    // event brings a turn.
    void run(Stage& stage, const std::function<void()>& tend = {});

private:
    struct Video {
        Video();
        ~Video();
    };

    void toggleFullScreen();
    bool isInSight() const;
    Point locate(int x, int y) const;

    Video video_;
    int fps_;
    Owned<SDL_Window> window_;
    Renderer renderer_;
};

}  // namespace engine::sdl
