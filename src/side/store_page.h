#pragma once

#include "core/kit/app.h"

namespace qv {

// This game's page in the flavour's app store. Apple's has one identifier for showing it and one for rating it.
inline void openOwnStorePage(App& myApp, const std::string& appleId) {
    const Config& config = myApp.config;
    if (config.isApple) {
        myApp.system.showStorePage(config.storeUrl, appleId, "");
    } else if (config.isGoogle) {
        myApp.system.showStorePage(config.storeUrl, config.androidPackage, "google");
    }
}

}  // namespace qv
