// The mixer as the player hears it: what SDL_mixer hands the audio device, caught after the mix.
#include <SDL_mixer.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/sdl/mixer.h"
#include "support/temp_folder.h"
#include "support/wav_file.h"

namespace engine::test {
namespace {

using namespace std::chrono_literals;

constexpr int kRate = 44100;
constexpr int kLevel = 8000;  // of a sample, in a file
// -24 dBFS: the theme, as the town map closes and fades it out.
constexpr int kThemeLevel = 2068;

// The samples of so many milliseconds, stereo.
constexpr std::ptrdiff_t samplesIn(std::chrono::milliseconds time) { return 2 * kRate * time.count() / 1000; }

// A stereo WAV file whose every sample is the same, which makes a sum easy to read.
void writeFlatWav(const std::filesystem::path& file, std::chrono::milliseconds length, int level = kLevel) {
    qv::test::writeWav(file, std::vector<std::int16_t>(samplesIn(length), static_cast<std::int16_t>(level)));
}

class Mixing : public testing::Test {
protected:
    Mixing() {
        writeFlatWav(folder.path() / "short.wav", 2s);
        writeFlatWav(folder.path() / "long.wav", 4s);
        effect = mixer.loadSound("short.wav");
        music = mixer.loadStream("long.wav");
        Mix_SetPostMix(&Mixing::listen, this);
    }
    ~Mixing() override { Mix_SetPostMix(nullptr, nullptr); }

    static void listen(void* self, Uint8* stream, int bytes) {
        auto& heard = static_cast<Mixing*>(self)->heard_;
        const std::scoped_lock lock(heard.lock);
        const auto* samples = reinterpret_cast<const std::int16_t*>(stream);
        heard.samples.insert(heard.samples.end(), samples, samples + bytes / 2);
    }

    // Every sample mixed from now on, at the device's pace, until the time has passed.
    std::vector<int> listenFor(std::chrono::milliseconds time) {
        forget();
        std::this_thread::sleep_for(time);
        const std::scoped_lock lock(heard_.lock);
        return {heard_.samples.begin(), heard_.samples.end()};
    }
    void forget() {
        const std::scoped_lock lock(heard_.lock);
        heard_.samples.clear();
    }
    int loudestFor(std::chrono::milliseconds time) { return loudest(listenFor(time)); }

    static int loudest(const std::vector<int>& samples) {
        return samples.empty() ? 0 : std::ranges::max(samples, {}, [](int sample) { return std::abs(sample); });
    }
    static int quietest(const std::vector<int>& samples) {
        const auto level = [](int sample) { return std::abs(sample); };
        return samples.empty() ? 0 : level(std::ranges::min(samples, {}, level));
    }

    // The samples up to the last that is not silent.
    static std::ptrdiff_t heardFor(const std::vector<int>& samples) {
        return std::ranges::find_if(samples.rbegin(), samples.rend(), [](int sample) { return sample != 0; }).base() -
               samples.begin();
    }
    // The level of the last 5 ms before silence, in dBFS.
    static double endOf(const std::vector<int>& samples) {
        const auto end = samples.begin() + heardFor(samples);
        const auto begin = end - std::min(end - samples.begin(), samplesIn(5ms));
        double energy = 0;
        for (auto sample = begin; sample != end; ++sample) energy += double(*sample) * *sample;
        return 10 * std::log10(energy / std::max<std::ptrdiff_t>(end - begin, 1) / (32768.0 * 32768.0));
    }

    // The level of a file's samples after the mixer's volume.
    static int atVolume(double volume) { return static_cast<int>(kLevel * std::lround(volume * 128) / 128); }

    struct Heard {
        std::mutex lock;
        std::vector<std::int16_t> samples;
    };

    const bool dummyDevice_ = setenv("SDL_AUDIODRIVER", "dummy", 1) == 0;
    qv::test::TempFolder folder;
    sdl::Mixer mixer{folder.path()};
    SoundHandle effect;
    SoundHandle music;
    Heard heard_;
};

TEST_F(Mixing, EffectsAndMusicPlayAtTheVolume) {
    ASSERT_TRUE(effect && music);
    for (const double volume : {1.0, 0.5, 0.2}) {
        mixer.setVolume(volume);
        mixer.play(effect, {});
        EXPECT_EQ(loudestFor(150ms), atVolume(volume)) << "effect at " << volume;
        Mix_HaltChannel(-1);

        mixer.play(music, {.channel = 1, .loop = true});
        EXPECT_EQ(loudestFor(150ms), atVolume(volume)) << "music at " << volume;
        Mix_HaltMusic();
    }

    // As the volume keys change it.
    mixer.play(effect, {.loop = true});
    mixer.play(music, {.loop = true});
    mixer.setVolume(0.5);
    std::this_thread::sleep_for(50ms);
    EXPECT_EQ(loudestFor(100ms), 2 * atVolume(0.5));
}

TEST_F(Mixing, EffectsTakeAFreeChannelEachAndANumberedChannelDropsWhatItPlayed) {
    mixer.play(effect, {});
    mixer.play(effect, {});
    EXPECT_EQ(loudestFor(150ms), 2 * kLevel);
    Mix_HaltChannel(-1);

    mixer.play(effect, {.channel = 3});
    mixer.play(effect, {.channel = 3});
    EXPECT_EQ(loudestFor(150ms), kLevel);
    mixer.play(effect, {.channel = 4});
    EXPECT_EQ(loudestFor(150ms), 2 * kLevel);
    Mix_HaltChannel(-1);

    // Of channels all free, an effect takes the first.
    mixer.play(effect, {});
    mixer.play(effect, {.channel = 1});
    EXPECT_EQ(loudestFor(150ms), kLevel);
}

TEST_F(Mixing, StoppingFadesOutInAFractionOfASecond) {
    mixer.play(effect, {.loop = true});
    mixer.play(music, {.loop = true});
    EXPECT_EQ(loudestFor(100ms), 2 * kLevel);

    mixer.stop();
    const std::vector<int> fading = listenFor(600ms);
    ASSERT_GT(fading.size(), 2u * kRate * 400 / 1000);
    const auto at = [&fading](int ms) { return fading.begin() + 2 * kRate * ms / 1000; };
    EXPECT_GT(loudest({fading.begin(), at(40)}), kLevel);
    EXPECT_LT(loudest({at(100), at(150)}), 2 * kLevel * 3 / 4);
    EXPECT_EQ(loudest({at(400), fading.end()}), 0);
}

TEST_F(Mixing, AVolumeSetWhileEffectsFadeOutHoldsForTheNext) {
    for (int i = 0; i < 3; ++i) mixer.play(effect, {.loop = true});
    std::this_thread::sleep_for(50ms);
    mixer.stop();
    mixer.setVolume(0.5);
    std::this_thread::sleep_for(300ms);

    for (int i = 0; i < 3; ++i) mixer.play(effect, {});
    EXPECT_EQ(loudestFor(100ms), 3 * atVolume(0.5));
}

// Under -50 dBFS the end of a fade at the theme's level does not tick.
TEST_F(Mixing, AFadeEndsInSilenceWithoutACut) {
    writeFlatWav(folder.path() / "theme.wav", 1s, kThemeLevel);
    const SoundHandle theme = mixer.loadStream("theme.wav");
    const auto fade = [&](const char* what, SoundHandle sound, const std::function<void()>& fadeOut) {
        mixer.play(sound, {.loop = true});
        std::this_thread::sleep_for(50ms);
        fadeOut();
        const std::vector<int> fading = listenFor(400ms);
        EXPECT_GT(heardFor(fading), samplesIn(150ms)) << what;
        return endOf(fading);
    };
    EXPECT_LT(fade("the music", theme, [this] { mixer.stop(); }), -50);
    EXPECT_LT(fade("an effect", mixer.loadSound("theme.wav"), [this] { mixer.stop(); }), -50);
    // Measured the same way, SDL_mixer's own fade ends on a cut from a ninth of the level.
    EXPECT_GT(fade("SDL_mixer's fade", theme, [] { Mix_FadeOutMusic(200); }), -50);
}

TEST_F(Mixing, WhatStartsAsTheOldFadesOutStartsAtOnceAndWhole) {
    const std::vector<std::pair<std::string, SoundHandle>> nexts = {
        {"other music", mixer.loadStream("short.wav")}, {"the same music", music}, {"an effect", effect}};
    for (const auto& [name, next] : nexts) {
        mixer.play(music, {.loop = true});
        std::this_thread::sleep_for(50ms);
        mixer.stop();

        const auto start = std::chrono::steady_clock::now();
        mixer.play(next, {.loop = true});
        EXPECT_LT(std::chrono::steady_clock::now() - start, 50ms);
        const std::vector<int> heard = listenFor(400ms);
        ASSERT_GT(std::ssize(heard), samplesIn(300ms));
        EXPECT_GE(quietest(heard), kLevel) << name;
        EXPECT_EQ(loudest({heard.end() - samplesIn(100ms), heard.end()}), kLevel) << name;
        Mix_HaltChannel(-1);
    }
}

TEST_F(Mixing, MusicLoopsOnPastItsEnd) {
    writeFlatWav(folder.path() / "bar.wav", 200ms);
    mixer.play(mixer.loadStream("bar.wav"), {.channel = 1, .loop = true});
    std::this_thread::sleep_for(300ms);
    EXPECT_EQ(quietest(listenFor(500ms)), kLevel);
}

}  // namespace
}  // namespace engine::test
