/*
 * Joins the game to the headless platform: the game is built on that platform's stage, audio and
 * system, and its callbacks add to the lists of effects and errors.
 */
#include "drive/harness.h"

namespace qv::drive {

// The Headless base is built before the game and destroyed after it, so the lists that the
// callbacks write to outlive them.
Harness::Harness(const Options& options, Dice& dice)
    : Headless(options),
      quarvelia({stage, audio, system},
                {.isReleaseBuild = !options.debugLog,
                 .isApple = options.flavour == Flavour::Apple,
                 .isGoogle = options.flavour != Flavour::Apple},
                dice,
                {.onWrite = [this](const std::string& file) { effects.push_back("write " + file); },
                 .onError = [this](const std::string& message) { errors.push_back(message); }}) {}

bool Harness::gotoScene(const std::string& name, const Params& params) {
    App& myApp = quarvelia.myApp;
    if (!myApp.scenes.has(name)) return false;
    stage.run([&] { myApp.gotoScene(name, kFade, params); });
    return true;
}

}  // namespace qv::drive
