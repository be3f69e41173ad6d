// A platform without a window, a loudspeaker or a network, on a clock that moves only when it is told to.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "drive/sight.h"
#include "engine/audio.h"
#include "engine/sdl/offscreen.h"
#include "engine/stage.h"
#include "engine/system.h"

namespace qv::drive {

enum class Flavour { Android, Apple, Simulator };

struct Options {
    std::filesystem::path dataDir;
    double scale = 2;
    Flavour flavour = Flavour::Android;
    bool offline = false;
    bool debugLog = false;
    engine::Size window;  // in pixels, for a window of another shape; the screen at `scale` where it is empty
};

// What the game would have done to the world: "sound FILE", "stop audio", "write FILE", "open URL", "exit".
using Effects = std::vector<std::string>;

class SilentAudio : public engine::Audio {
public:
    SilentAudio(std::filesystem::path assetFolder, Effects& effects)
        : folder_(std::move(assetFolder)), effects_(effects) {}

    engine::SoundHandle loadSound(const std::string& file) override;
    engine::SoundHandle loadStream(const std::string& file) override { return loadSound(file); }
    void play(engine::SoundHandle sound, engine::Playback) override;
    void stop() override { effects_.emplace_back("stop audio"); }

private:
    void applyVolume(double) override {}

    std::filesystem::path folder_;
    Effects& effects_;
    std::vector<std::string> files_;
};

class PretendSystem : public engine::System {
public:
    PretendSystem(Options options, Effects& effects) : options_(std::move(options)), effects_(effects) {}

    bool isSimulator() const override { return options_.flavour == Flavour::Simulator; }
    std::string model() const override { return "headless"; }
    std::string platformName() const override { return options_.flavour == Flavour::Android ? "Android" : "Other"; }
    std::filesystem::path documentsDirectory() const override { return options_.dataDir; }
    // The driver locks no folder, and the save files make it again themselves.
    engine::FolderHold holdDocumentsDirectory(const engine::OwnFolder&) override { return engine::FolderHold::Held; }

    bool networkIsUp() override { return !options_.offline; }
    bool canConnect(const std::string&, int) override { return !options_.offline; }
    void openURL(const std::string& url) override { effects_.push_back("open " + url); }
    void requestExit() override { effects_.emplace_back("exit"); }

private:
    Options options_;
    Effects& effects_;
};

// An empty stage with the hands and eyes to use it.
class Headless {
public:
    explicit Headless(const Options& options);

    Effects effects;
    std::vector<std::string> errors;  // that reached the unhandled-error listener

    std::filesystem::path assetFolder;
    engine::sdl::Offscreen screen;
    engine::Stage stage;
    SilentAudio audio;
    PretendSystem system;

    // Runs the clock in the steps of a 60 Hz display, without drawing.
    void wait(engine::Duration time);
    void tap(engine::Point at);
    // Takes no time, so it throws nothing into motion.
    void drag(engine::Point from, engine::Point to);
    void key(engine::Key key);
    // Taps the centre of the topmost reachable control of that name. False when there is none.
    [[nodiscard]] bool tryPress(const std::string& name);
    // Of the topmost reachable control of that name, if there is one.
    std::optional<engine::Point> centreOf(const std::string& name);

    Sight look() { return lookAt(stage); }
    // Draws the frame exactly as it stands, into `screen`.
    void drawExactly();
    void shot(const std::filesystem::path& file);
};

}  // namespace qv::drive
