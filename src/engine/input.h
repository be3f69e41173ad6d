#pragma once

#include "engine/geometry.h"

namespace engine {

struct Touch {
    enum Phase { Began, Moved, Ended, Cancelled };
    Phase phase;
    Point position;  // on the screen
};

// The keys of a phone, and those of a keyboard that stand for a number pad's keys.
enum class Key {
    back,
    volumeUp,
    volumeDown,
    digit0,
    digit1,
    digit2,
    digit3,
    digit4,
    digit5,
    digit6,
    digit7,
    digit8,
    digit9,
    clear,
    enter
};

struct KeyEvent {
    enum Phase { Down, Up };
    Key key;
    Phase phase;
};

constexpr Key digitKey(int digit) { return static_cast<Key>(static_cast<int>(Key::digit0) + digit); }

constexpr const char* keyName(Key key) {
    constexpr const char* kDigits[] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
    switch (key) {
        case Key::back: return "back";
        case Key::volumeUp: return "volumeUp";
        case Key::volumeDown: return "volumeDown";
        case Key::clear: return "clear";
        case Key::enter: return "enter";
        default: break;
    }
    const int digit = static_cast<int>(key) - static_cast<int>(Key::digit0);
    return digit >= 0 && digit <= 9 ? kDigits[digit] : "";
}

}  // namespace engine
