/*
 * Runs a Jukebox against a recording audio engine and checks what is played under different pairs
 * of settings.
 */
#include "core/kit/jukebox.h"

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

namespace qv {
namespace {

using Heard = std::vector<std::string>;

struct Listener : engine::Audio {
    // The two ids are how play() tells a loaded effect from a streamed theme, so they must differ.
    engine::SoundHandle loadSound(const std::string&) override { return {1}; }
    engine::SoundHandle loadStream(const std::string&) override { return {2}; }
    void play(engine::SoundHandle sound, engine::Playback playback) override {
        heard.push_back(std::string(sound.id == 1 ? "effect" : "theme") + (playback.loop ? " for ever" : " once"));
    }
    void stop() override {}
    void applyVolume(double) override {}

    Heard heard;
};

TEST(Jukebox, PlaysWhatEachSettingAllows) {
    const std::tuple<bool, bool, Heard> cases[] = {
        {true, true, {"theme for ever", "effect once"}}, {true, false, {"effect once"}}, {false, false, {}}};
    for (const auto& [effects, music, heard] : cases) {
        const SaveRoot myData{.SFX = effects, .MFX = music};
        Listener listener;
        Jukebox jukebox(listener, myData, false);
        jukebox.resumeTheme();
        jukebox.play(Sound::boip);
        // A theme already playing must not be started again: the first case expects one "theme for
        // ever", although resumeTheme() is called twice.
        jukebox.resumeTheme();
        EXPECT_EQ(listener.heard, heard);
    }
}

}  // namespace
}  // namespace qv
