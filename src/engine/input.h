#pragma once

#include "engine/geometry.h"

namespace engine {

struct Touch {
    enum Phase { Began, Moved, Ended, Cancelled };
    Phase phase;
    Point position;  // on the screen
};

enum class Key { back, volumeUp, volumeDown };

struct KeyEvent {
    enum Phase { Down, Up };
    Key key;
    Phase phase;
};

constexpr const char* keyName(Key key) {
    switch (key) {
        case Key::back: return "back";
        case Key::volumeUp: return "volumeUp";
        case Key::volumeDown: return "volumeDown";
    }
    return "";
}

}  // namespace engine
