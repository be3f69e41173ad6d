#pragma once

#include "core/kit/app.h"

namespace qv {

// The whole game, put together on a platform. Once it is made, the title screen is on its way in.
class Quarvelia {
public:
    // For tools that want to hear of what the player never does.
    struct Observers {
        std::function<void(const std::string& file)> onWrite;
        std::function<void(const std::string& message)> onError;
    };

    Quarvelia(engine::Platform platform, Config settings, Dice& dice, Observers observers = {});

    const Config config;
    const Device myDevice;
    loadsave::SaveFiles files;
    SaveRoot myData;
    App myApp;
};

}  // namespace qv
