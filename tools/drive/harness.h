#pragma once

#include "drive/headless.h"
#include "quarvelia.h"

namespace qv::drive {

// The real game on the headless platform.
class Harness : public Headless {
public:
    Harness(const Options& options, Dice& dice);

    Quarvelia quarvelia;

    const std::string& scene() const { return quarvelia.myApp.scenes.currentName(); }
    // Starts a 5 ms change to that scene. False when there is none of that name.
    bool gotoScene(const std::string& name, const Params& params = {});
};

}  // namespace qv::drive
