/*
 * Sorts window events into touches, wheel turns and keys for the stage, and tells the caller
 * whether one was passed on. Keys that switch the full screen are taken out first, and the key
 * that did so is remembered until its release, so that the stage doesn't get half a key press.
 */
#include "engine/sdl/controls.h"

#include <SDL.h>

#include <optional>

#include "engine/stage.h"

namespace engine::sdl {
namespace {

std::optional<Key> keyFor(SDL_Keycode code) {
    if (code >= SDLK_0 && code <= SDLK_9) return digitKey(code - SDLK_0);
    // The pad's codes run from 1 to 9 with 0 after them, so 0 has its own case below. Pad 3 is 2
    // past pad 1, and adding 1 gives digit 3.
    if (code >= SDLK_KP_1 && code <= SDLK_KP_9) return digitKey(code - SDLK_KP_1 + 1);
    switch (code) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return Key::back;
        case SDLK_VOLUMEUP:
        case SDLK_PLUS:
        case SDLK_EQUALS:  // the key that carries the plus on many keyboards
        case SDLK_KP_PLUS: return Key::volumeUp;
        case SDLK_VOLUMEDOWN:
        case SDLK_MINUS:
        case SDLK_KP_MINUS: return Key::volumeDown;
        case SDLK_KP_0: return Key::digit0;
        case SDLK_BACKSPACE:
        case SDLK_DELETE: return Key::clear;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::enter;
        default: return std::nullopt;
    }
}

bool togglesFullScreen(const SDL_Keysym& key) {
    const bool isEnter = key.sym == SDLK_RETURN || key.sym == SDLK_KP_ENTER;
    return key.sym == SDLK_F11 || (isEnter && (key.mod & KMOD_ALT));
}

}  // namespace

Controls::Controls(Stage& stage, std::function<Point(int, int)> locate, std::function<void()> toggleFullScreen)
    : stage_(stage), locate_(std::move(locate)), toggleFullScreen_(std::move(toggleFullScreen)) {}

bool Controls::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) return false;
            stage_.touch({event.type == SDL_MOUSEBUTTONDOWN ? Touch::Began : Touch::Ended,
                          locate_(event.button.x, event.button.y)});
            return true;
        case SDL_MOUSEMOTION:
            // A pointer that moves without the left button held is no finger on the screen.
            if (!(event.motion.state & SDL_BUTTON_LMASK)) return false;
            stage_.touch({Touch::Moved, locate_(event.motion.x, event.motion.y)});
            return true;
        case SDL_MOUSEWHEEL:
            stage_.wheel(locate_(event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY);
            return true;
        case SDL_KEYDOWN:
        case SDL_KEYUP: return handleKey(event);
        default: return false;
    }
}

bool Controls::handleKey(const SDL_Event& event) {
    const SDL_Keysym& keysym = event.key.keysym;
    const bool down = event.type == SDL_KEYDOWN;
    if (down && togglesFullScreen(keysym)) {
        // One switch for a key that is held.
        if (!event.key.repeat) toggleFullScreen_();
        // Set on repeats as well, so the release is still caught after a long hold.
        togglingKey_ = keysym.sym;
        return false;
    }
    // Compares the key alone, without Alt: after Alt+Enter, Alt may be let go first, and the
    // release of Enter would otherwise reach the stage as a key up with no key down.
    if (!down && keysym.sym == togglingKey_) {
        togglingKey_ = 0;
        return false;
    }

    const auto key = keyFor(keysym.sym);
    // A held back key must not race through every screen, nor a held digit fill the pad: only the volume goes on.
    if (!key || (event.key.repeat && key != Key::volumeUp && key != Key::volumeDown)) return false;
    stage_.key({*key, down ? KeyEvent::Down : KeyEvent::Up});
    return true;
}

}  // namespace engine::sdl
