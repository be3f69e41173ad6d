/*
 * Stands in for the platform: touches, keys and time go straight to the stage, and sounds are
 * written down instead of played. A press by name looks the control up afresh on the stage and
 * taps its centre. Only wait advances the stage, so a gesture has no time between its events.
 */
#include "drive/headless.h"

#include <algorithm>

#include "core/kit/config.h"
#include "engine/sdl/desktop.h"

namespace qv::drive {

using engine::Touch;

namespace {

// A window counts as given by its width alone; without one, 480 x 320 at scale 2 becomes 960 x
// 640.
engine::Size pixelsOf(const Options& options) {
    const engine::Size screen = config::kDisplay.content;
    return options.window.w > 0 ? options.window : engine::Size{screen.w * options.scale, screen.h * options.scale};
}

}  // namespace

// Handles count from 1: the first file gets 1, which play looks up at index 0. A missing file gets
// an empty handle and no place in the list.
engine::SoundHandle SilentAudio::loadSound(const std::string& file) {
    if (!std::filesystem::exists(folder_ / file)) return {};
    files_.push_back(file);
    return {static_cast<int>(files_.size())};
}

void SilentAudio::play(engine::SoundHandle sound, engine::Playback) {
    if (sound) effects_.push_back("sound " + files_.at(sound.id - 1));
}

Headless::Headless(const Options& options)
    : assetFolder(engine::sdl::findAssets(config::kAppName, "PNG/bg_main.png")),
      screen(assetFolder, config::kDisplay, pixelsOf(options)),
      stage(config::kDisplay.content, screen.assets()),
      audio(assetFolder, effects),
      system(options, effects) {
    stage.onError = [this](const std::string& message) { errors.push_back(message); };
}

void Headless::wait(engine::Duration time) {
    constexpr engine::Duration kFrame{16'667};
    // 40 ms runs as 16.667, 16.667 and 6.666 ms; the last subtraction goes below zero and ends the
    // loop.
    for (; time > engine::Duration::zero(); time -= kFrame) stage.advance(std::min(time, kFrame));
}

void Headless::tap(engine::Point at) {
    stage.touch({Touch::Began, at});
    stage.touch({Touch::Ended, at});
}

void Headless::drag(engine::Point from, engine::Point to) {
    constexpr int kSteps = 8;
    stage.touch({Touch::Began, from});
    // From x 0 to 80 the moves land on 10, 20 and so on up to 80, so the touch ends where it last
    // moved.
    for (int step = 1; step <= kSteps; ++step) stage.touch({Touch::Moved, from + (to - from) * (1.0 * step / kSteps)});
    stage.touch({Touch::Ended, to});
}

void Headless::key(engine::Key key) {
    stage.key({key, engine::KeyEvent::Down});
    stage.key({key, engine::KeyEvent::Up});
}

bool Headless::tryPress(const std::string& name) {
    const auto at = centreOf(name);
    if (at) tap(*at);
    return at.has_value();
}

std::optional<engine::Point> Headless::centreOf(const std::string& name) {
    const std::vector<SeenControl> controls = controlsOn(stage);
    // The controls are listed bottom to top, so a search from the back meets the topmost first.
    const auto topmost = std::ranges::find(controls.rbegin(), controls.rend(), name, &SeenControl::name);
    if (topmost == controls.rend()) return std::nullopt;
    return topmost->bounds.center();
}

void Headless::drawExactly() {
    screen.render(stage);
    // What moves since the last shot may have been drawn from near copies; the shot has the frame exact.
    if (screen.owesExactFrame()) screen.render(stage);
}

void Headless::shot(const std::filesystem::path& file) {
    drawExactly();
    screen.savePng(file);
}

}  // namespace qv::drive
