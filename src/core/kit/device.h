/*
 * Tells whether the game runs in a simulator, read once at construction, and whether there is a
 * network, tested anew at each call. Both references must outlive the object.
 */
#pragma once

#include "core/kit/config.h"
#include "engine/system.h"

namespace qv {

// What the game asks about the machine.
class Device {
public:
    Device(engine::System& system, const Config& config)
        : isSimulator(system.isSimulator()), system_(system), config_(config) {}

    const bool isSimulator;

    bool networkConnection() const {
        if (system_.platformName() == "Android") return system_.networkIsUp();
        return system_.canConnect(config_.networkHost, config_.networkPort);
    }

private:
    engine::System& system_;
    const Config& config_;
};

}  // namespace qv
