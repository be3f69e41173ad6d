#pragma once

#include <functional>

#include "engine/input.h"

union SDL_Event;

namespace engine {
class Stage;
}

namespace engine::sdl {

// Turns the window's input into the stage's. The left mouse button is a finger, the wheel scrolls what lies under the
// pointer, and the keys that stand for a phone's or a number pad's keys become those. F11 and Alt+Enter switch the
// window to the full screen and back, and reach the stage neither down nor up.
class Controls {
public:
    // `locate` takes a point of the window to the stage's screen.
    Controls(Stage& stage, std::function<Point(int x, int y)> locate, std::function<void()> toggleFullScreen);

    // True when the screen may look different afterwards.
    bool handle(const SDL_Event& event);

private:
    bool handleKey(const SDL_Event& event);

    Stage& stage_;
    std::function<Point(int, int)> locate_;
    std::function<void()> toggleFullScreen_;
    int togglingKey_ = 0;  // held since it switched the screen
};

}  // namespace engine::sdl
