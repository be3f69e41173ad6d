#pragma once

#include <filesystem>
#include <stdexcept>

#include "engine/display_settings.h"

namespace engine {
class Stage;
}

namespace engine::sdl {

// A reason not to start that the player can do something about, so it is told in a window too.
class Refusal : public std::runtime_error {
public:
    Refusal(const std::string& what, std::string title, std::string message)
        : std::runtime_error(what), title(std::move(title)), message(std::move(message)) {}

    std::string title, message;
};

// Puts it on the stage over `background`, as the window below shows it. Closing it has the window's loop return.
void tellRefusal(Stage& stage, const Refusal& refusal, const std::string& background, Size bleed);

// Tells it in a small window of the app's looks, over `background`, until the player closes it. Where no window can
// open it returns at once.
void showRefusal(const Refusal& refusal, const std::filesystem::path& assetFolder, DisplaySettings settings,
                 const std::string& background);

}  // namespace engine::sdl
