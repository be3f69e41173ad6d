// The settings of the application.
#pragma once

#include <array>
#include <string>

#include "engine/display_settings.h"

namespace qv {

// The build's flavour, and every address that the game can send a player to.
struct Config {
    bool isReleaseBuild = true;  // false turns the log on, as the `debug` preset does
    bool isApple = false;        // AAC sounds, Apple's store, and an about button on the title screen
    bool isGoogle = true;  // Google's store and the exit button; it also turns the keys on, so the desktop needs it

    // Tried to learn whether there is a network.
    std::string networkHost = "example.com";
    int networkPort = 80;

    std::string emailHelmo = "support@example.com";
    std::string notice = "Made by Helmox";
    std::string makerUrl = "https://helmox.example.com/";
    std::string privacyUrl = "https://helmox.example.com/privacy";

    // This game in the app stores.
    std::string storeUrl = "https://store.example.com/app";
    std::string appleStoreId = "000000000";
    std::string appleRatingId = "000000000";
    std::string androidPackage = "com.example.quarvelia";

    // The maker's other games.
    struct Site {
        std::string name;  // as shown
        std::string url;
    };
    Site plm{"plentimore.example.com", "https://plentimore.example.com/"};
    Site qmb{"quombary.example.com", "https://quombary.example.com/"};
    Site sld{"sellandro.example.com", "https://sellandro.example.com/"};
    std::string glyphmereUrl = "https://glyphmere.example.com/";
    std::string clinkwortUrl = "https://clinkwort.example.com/";
    std::string hopplebugUrl = "https://hopplebug.example.com/";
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
