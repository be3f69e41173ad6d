// The settings of the application.
#pragma once

#include <array>
#include <string>

#include "engine/display_settings.h"

namespace qv {

// The build's flavour, and every address that the game can send a player to.
struct Config {
    bool isReleaseBuild = true;  // false turns the debug log on
    bool isApple = false;
    bool isGoogle = true;

    // Tried to learn whether there is a network.
    std::string networkHost = "example.com";
    int networkPort = 80;

    std::string emailHelmo = "support@example.com";
};

namespace config {

inline constexpr const char* kAppName = "quarvelia";

inline constexpr std::array kImageVariants{engine::ImageVariant{"@2x", 2, 1.5}, engine::ImageVariant{"@4x", 4, 3}};

inline constexpr engine::DisplaySettings kDisplay{
    .title = "Quarvelia",
    .icon = "PNG/icon-qv.png",
    .fontFile = "fonts/Dosis-Bold.otf",
    .content = {480, 320},
    .bleed = {570, 380},
    .barColor = {0.23, 0.18, 0.32},
    .windowScale = 2,
    .fps = 60,
    .variants = kImageVariants,
};

}  // namespace config
}  // namespace qv
