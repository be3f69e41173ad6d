// The mixer as the player hears it: what SDL_mixer hands the audio device, caught after the mix.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <mutex>
#include <optional>
#include <span>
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
using testing::Each;

constexpr int kRate = 44100;
constexpr int kChunk = 1024;  // frames that the device asks for at a time
constexpr int kLevel = 8000;  // of a sample, in a file
// -24 dBFS: the theme, as the town map closes and fades it out.
constexpr int kThemeLevel = 2068;
// From one sample to the next, the most that a fade or a fall may change; a cut at the theme's level is 2068.
constexpr int kSmoothStep = 64;

// How the device asks for its chunks: in time, or only every so many milliseconds, as a slow or bursty device does.
struct Pace {
    std::string name;
    int delay = 0;  // between two chunks, in milliseconds; 0 for the device's own time
};
void PrintTo(const Pace& pace, std::ostream* out) { *out << pace.name; }
const Pace kInTime{"in time"};
const Pace kSlow{"slow", 60};

bool openOn(const Pace& pace) {
    if (pace.delay == 0) return setenv("SDL_AUDIODRIVER", "dummy", 1) == 0;
    return setenv("SDL_AUDIODRIVER", "disk", 1) == 0 && setenv("SDL_DISKAUDIOFILE", "/dev/null", 1) == 0 &&
           setenv("SDL_DISKAUDIODELAY", std::to_string(pace.delay).c_str(), 1) == 0;
}

// The samples of so many milliseconds, stereo.
constexpr std::ptrdiff_t samplesIn(std::chrono::milliseconds time) { return 2 * kRate * time.count() / 1000; }

// A stereo WAV file whose every sample is the same, which makes a sum easy to read.
void writeFlatWav(const std::filesystem::path& file, std::chrono::milliseconds length, int level = kLevel) {
    qv::test::writeWav(file, std::vector<std::int16_t>(samplesIn(length), static_cast<std::int16_t>(level)));
}

class Mixing : public testing::Test {
protected:
    explicit Mixing(const Pace& pace = kInTime) : pace_(pace), device_(openOn(pace)) {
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

    // The game's loop meanwhile: it sleeps until an event comes or the next frame is due, and tends the mixer. On a
    // screen that stands still no frame is due.
    void turnFor(std::chrono::milliseconds time, std::chrono::milliseconds frame = 17ms) {
        const auto end = std::chrono::steady_clock::now() + time;
        for (auto now = end - time; now < end; now = std::chrono::steady_clock::now()) {
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(end - now);
            SDL_WaitEventTimeout(nullptr, static_cast<int>(std::min(left, frame).count()));
            for (SDL_Event event; SDL_PollEvent(&event);) {
            }
            if (open_) open_->tend();
        }
    }
    // Until so many samples have been mixed since the last forget(), however slow the device.
    void turnUntilHeard(std::ptrdiff_t samples) {
        while (std::ssize(heardSoFar()) < samples) turnFor(5ms);
    }

    // Every sample mixed from now on, at the device's pace, until the time has passed.
    std::vector<int> listenFor(std::chrono::milliseconds time) {
        forget();
        turnFor(time);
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

    // Every sample mixed so far, since the last forget().
    std::vector<int> heardSoFar() {
        const std::scoped_lock lock(heard_.lock);
        return {heard_.samples.begin(), heard_.samples.end()};
    }

    // The left or the right channel alone.
    static std::vector<int> channelOf(const std::vector<int>& samples, int channel) {
        std::vector<int> one;
        for (std::size_t i = channel; i < samples.size(); i += 2) one.push_back(samples[i]);
        return one;
    }
    // The largest change from one sample of a channel to the next, which is the size of a tick.
    static int largestStep(const std::vector<int>& one) {
        int largest = 0;
        for (std::size_t i = 1; i < one.size(); ++i) largest = std::max(largest, std::abs(one[i] - one[i - 1]));
        return largest;
    }
    // The level of the samples in dBFS.
    static double levelOf(std::span<const int> samples) {
        double energy = 0;
        for (const int sample : samples) energy += double(sample) * sample;
        return 10 * std::log10(energy / std::max<std::size_t>(samples.size(), 1) / (32768.0 * 32768.0));
    }

    // The samples up to the last that is not silent.
    static std::ptrdiff_t heardFor(const std::vector<int>& samples) {
        return std::ranges::find_if(samples.rbegin(), samples.rend(), [](int sample) { return sample != 0; }).base() -
               samples.begin();
    }
    // The level of the last 5 ms before silence, in dBFS; of stereo samples, or of one channel's.
    static double endOf(const std::vector<int>& samples, int channels = 2) {
        const auto end = samples.begin() + heardFor(samples);
        const auto begin = end - std::min(end - samples.begin(), samplesIn(5ms) * channels / 2);
        return levelOf({begin, end});
    }

    // The level of a file's samples after the mixer's volume.
    static int atVolume(double volume) { return static_cast<int>(kLevel * std::lround(volume * 128) / 128); }

    struct Heard {
        std::mutex lock;
        std::vector<std::int16_t> samples;
    };

    const Pace pace_;
    const bool device_;
    qv::test::TempFolder folder;
    std::optional<sdl::Mixer> open_{std::in_place, folder.path()};
    sdl::Mixer& mixer = *open_;
    SoundHandle effect;
    SoundHandle music;
    Heard heard_;
};

TEST_F(Mixing, EffectsAndMusicPlayAtTheVolume) {
    ASSERT_TRUE(effect && music);
    for (const double volume : {1.0, 0.5, 0.2}) {
        mixer.setVolume(volume);
        turnFor(60ms);  // as the level moves there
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
    turnFor(60ms);
    EXPECT_EQ(loudestFor(100ms), 2 * atVolume(0.5));
}

// The volume keys move the level by a tenth, sample by sample over some milliseconds, for the music and the effects
// alike, so that neither a step nor the last one down to nothing ticks.
TEST_F(Mixing, TheVolumeMovesToItsNewLevelSampleBySample) {
    writeFlatWav(folder.path() / "theme.wav", 1s, kThemeLevel);
    const int atATenth = kThemeLevel * 13 / 128;  // -44 dBFS
    for (const auto& [what, sound] :
         {std::pair{"the music", mixer.loadStream("theme.wav")}, {"an effect", mixer.loadSound("theme.wav")}}) {
        mixer.setVolume(0.2);
        mixer.play(sound, {.loop = true});
        turnFor(100ms);
        forget();
        mixer.setVolume(0.1);
        turnFor(100ms);
        mixer.setVolume(0);
        turnFor(100ms);
        const std::vector<int> heard = heardSoFar();
        for (const int side : {0, 1}) {
            const std::string where = std::string(what) + " on side " + std::to_string(side);
            const std::vector<int> one = channelOf(heard, side);
            EXPECT_LE(largestStep(one), 2) << where;
            const auto between =
                std::ranges::count_if(one, [&](int sample) { return 0 < sample && sample < atATenth; });
            EXPECT_GE(between, samplesIn(5ms) / 2) << where << ": the samples on the way from a tenth to nothing";
            EXPECT_LT(endOf(one, 1), -50) << where;
            EXPECT_EQ(one.back(), 0) << where;
        }
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
    }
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

    // Stopped again as it fades, as going from the map into the store does, it fades on from where it stood.
    mixer.play(effect, {.loop = true});
    mixer.play(music, {.loop = true});
    turnFor(100ms);
    forget();
    mixer.stop();
    turnFor(100ms);
    mixer.stop();
    turnFor(300ms);
    for (const int side : {0, 1}) {
        const std::vector<int> one = channelOf(heardSoFar(), side);
        EXPECT_TRUE(std::ranges::is_sorted(one, std::ranges::greater{})) << "the level rises again on side " << side;
        EXPECT_EQ(one.back(), 0) << side;
    }
}

TEST_F(Mixing, AVolumeSetWhileEffectsFadeOutHoldsForTheNext) {
    for (int i = 0; i < 3; ++i) mixer.play(effect, {.loop = true});
    turnFor(50ms);
    mixer.stop();
    mixer.setVolume(0.5);
    turnFor(300ms);

    for (int i = 0; i < 3; ++i) mixer.play(effect, {});
    EXPECT_EQ(loudestFor(100ms), 3 * atVolume(0.5));
}

// Under -50 dBFS the end of a fade at the theme's level does not tick, and neither side is cut while the other fades.
TEST_F(Mixing, AFadeEndsInSilenceWithoutACut) {
    // The two sides at different levels, and of different signs.
    std::vector<std::int16_t> stereo;
    for (std::ptrdiff_t frame = 0; frame < samplesIn(1s) / 2; ++frame) {
        stereo.insert(stereo.end(), {kThemeLevel, -kThemeLevel / 2});
    }
    qv::test::writeWav(folder.path() / "theme.wav", stereo);
    const SoundHandle theme = mixer.loadStream("theme.wav");
    struct Fade {
        double end = -100;  // of the louder side
        int step = 0;       // the largest on either side
    };
    const auto fade = [&](const std::string& what, SoundHandle sound, const std::function<void()>& fadeOut) {
        mixer.play(sound, {.loop = true});
        turnFor(50ms);
        fadeOut();
        const std::vector<int> fading = listenFor(400ms);
        Fade heard;
        for (const int side : {0, 1}) {
            const std::vector<int> one = channelOf(fading, side);
            EXPECT_GT(heardFor(one), samplesIn(150ms) / 2) << what << " on side " << side;
            heard.end = std::max(heard.end, endOf(one, 1));
            heard.step = std::max(heard.step, largestStep(one));
        }
        return heard;
    };
    for (const auto& [what, sound] : {std::pair{"the music", theme}, {"an effect", mixer.loadSound("theme.wav")}}) {
        const Fade heard = fade(what, sound, [this] { mixer.stop(); });
        EXPECT_LT(heard.end, -50) << what;
        EXPECT_LT(heard.step, kSmoothStep) << what;
    }
    // Measured the same way, SDL_mixer's own fade ends on a cut from a ninth of the level.
    EXPECT_GT(fade("SDL_mixer's fade", theme, [] { Mix_FadeOutMusic(200); }).end, -50);
}

TEST_F(Mixing, AnEffectThatStartsAsTheOldFadesOutStartsAtOnceAndWhole) {
    mixer.play(music, {.loop = true});
    turnFor(50ms);
    mixer.stop();

    const auto start = std::chrono::steady_clock::now();
    mixer.play(effect, {.loop = true});
    EXPECT_LT(std::chrono::steady_clock::now() - start, 50ms);
    const std::vector<int> heard = listenFor(400ms);
    ASSERT_GT(std::ssize(heard), samplesIn(300ms));
    EXPECT_GE(quietest(heard), kLevel);
    EXPECT_EQ(loudest({heard.end() - samplesIn(100ms), heard.end()}), kLevel);
}

// The same on a device that keeps time and on one that asks for a chunk only every 60 ms.
class MixingAtPace : public Mixing, public testing::WithParamInterface<Pace> {
protected:
    MixingAtPace() : Mixing(GetParam()) {}
};

INSTANTIATE_TEST_SUITE_P(Devices, MixingAtPace, testing::Values(kInTime, kSlow),
                         [](const testing::TestParamInfo<Pace>& info) { return info.param.delay ? "Slow" : "InTime"; });

// Music has one place, so music that starts while other music sounds follows it once the old has fallen silent:
// without a cut, with the chunk after the one that would have cut, and from its first sample. The game's loop goes on
// meanwhile, however long the device takes for its next chunk.
TEST_P(MixingAtPace, MusicThatReplacesMusicFollowsItsFallToSilence) {
    // Marked at its start, so that where it starts over shows.
    std::vector<std::int16_t> marked(samplesIn(50ms), kLevel);
    marked.resize(marked.size() + samplesIn(1s), kThemeLevel);
    qv::test::writeWav(folder.path() / "marked.wav", marked);
    const SoundHandle theme = mixer.loadStream("marked.wav");

    struct Change {
        std::string name;
        SoundHandle next;
        bool fadingOut = false;  // as going home stops all audio and starts the theme again
        bool beside = false;     // an effect that plays on meanwhile
        // Where the change falls among the device's chunks, some of it close to a whole chunk before the next.
        std::chrono::milliseconds phase{};
    };
    const std::vector<Change> changes = {
        {"the theme starting over", theme},
        {"other music", music, false, false, 5ms},
        {"the theme starting over as it fades out", theme, true, false, 10ms},
        {"other music as the theme fades out", music, true, false, 15ms},
        {"the theme starting over beside an effect", theme, false, true, 20ms},
    };
    for (const Change& change : changes) {
        mixer.play(theme, {.loop = true});
        if (change.beside) mixer.play(effect, {.loop = true});
        forget();
        turnUntilHeard(samplesIn(100ms));
        if (change.fadingOut) mixer.stop();
        forget();
        turnFor(30ms + change.phase);
        const auto start = std::chrono::steady_clock::now();
        mixer.play(change.next, {.channel = 1, .loop = true});
        EXPECT_LT(std::chrono::steady_clock::now() - start, 5ms) << change.name << ": the game's thread waited";
        // A cut would start the new music with the next chunk that the device asks for, which begins here: the change
        // waits for a chunk under way, as a cut would.
        const auto cutAt = std::ssize(heardSoFar()) / 2;
        turnFor(250ms, 250ms);  // on a screen that stands still
        turnUntilHeard(2 * (cutAt + 6 * kChunk));
        const std::vector<int> heard = heardSoFar();

        for (const int side : {0, 1}) {
            const std::string where = change.name + " on side " + std::to_string(side);
            std::vector<int> one = channelOf(heard, side);
            // The effect, whole, is all there is between the two.
            if (change.beside) std::ranges::for_each(one, [](int& sample) { sample -= kLevel; });
            constexpr std::ptrdiff_t kMs = kRate / 1000;
            const auto began = std::ranges::find(one, kLevel);
            ASSERT_TRUE(began != one.end()) << where << ": the new music never started";
            std::ptrdiff_t fell = kMs;
            while (fell < began - one.begin() && std::abs(one[fell]) >= 0.98 * std::abs(one[fell - kMs])) ++fell;
            const auto silent = std::find(one.begin() + fell, began, 0);

            EXPECT_LE(silent - one.begin() - fell, 25 * kMs) << where << ": the fall to silence";
            EXPECT_LE(began - one.begin() - cutAt, kChunk) << where << ": the new music's start after a cut's";
            EXPECT_LE(began - one.begin() - fell, 30 * kMs) << where << ": the new music's start after the fall";
            EXPECT_LT(largestStep({one.begin(), began}), kSmoothStep) << where;
            EXPECT_LT(levelOf({began - 5 * kMs, began}), -50) << where << ": the 5 ms before the new music";
            EXPECT_THAT(std::vector(began, began + 50 * kMs), Each(kLevel))
                << where << ": the new music from its start";
            EXPECT_EQ(quietest({began, one.end()}), change.next.id == music.id ? kLevel : kThemeLevel) << where;
        }
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
    }
}

// Music that waits for the old to fall silent starts beside an effect that starts meanwhile, but not once all has been
// stopped meanwhile.
TEST_F(Mixing, MusicThatWaitsStartsBesideAnEffectButNotAfterAStop) {
    writeFlatWav(folder.path() / "theme.wav", 1s, kThemeLevel);
    const SoundHandle theme = mixer.loadStream("theme.wav");
    mixer.play(theme, {.loop = true});
    turnFor(100ms);
    mixer.play(music, {.loop = true});
    mixer.play(effect, {});
    turnFor(200ms);
    EXPECT_THAT(listenFor(100ms), Each(2 * kLevel)) << "the new music beside the effect";
    Mix_HaltChannel(-1);

    mixer.play(theme, {.loop = true});
    mixer.stop();
    turnFor(400ms);
    EXPECT_EQ(loudestFor(200ms), 0) << "the music that waited started after all was stopped";
}

// Past full scale the mix holds at the limit, rather than wrap round to the other side with a crack.
TEST_F(Mixing, AMixPastFullScaleIsClipped) {
    for (const int level : {20000, -20000}) {
        const std::string file = "loud" + std::to_string(level) + ".wav";
        writeFlatWav(folder.path() / file, 1s, level);
        const SoundHandle loud = mixer.loadSound(file);
        mixer.play(mixer.loadStream(file), {.loop = true});
        mixer.play(loud, {.loop = true});
        mixer.play(loud, {.loop = true});
        turnFor(50ms);
        const std::vector<int> heard = listenFor(100ms);
        ASSERT_FALSE(heard.empty());
        EXPECT_THAT(heard, Each(level > 0 ? 32767 : -32768)) << "at " << level << " each";
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
    }
}

// What sounds as the game closes falls silent before the device closes, and the game does not end on a tick. The device
// closes with the chunk that holds the fall, however long the device takes for it, and a sound that ends in its fall
// does not hold the close up either.
TEST_P(MixingAtPace, ClosingFallsSilentFirst) {
    writeFlatWav(folder.path() / "theme.wav", 1s, kThemeLevel);
    writeFlatWav(folder.path() / "blip.wav", 10ms, kThemeLevel);
    for (const bool blip : {false, true}) {
        const std::string what = blip ? "a short effect" : "the theme and an effect";
        if (!open_) open_.emplace(folder.path());
        Mix_SetPostMix(&Mixing::listen, this);
        if (blip) {
            // It ends within its fall, the close beginning before the device has mixed it.
            turnFor(30ms);
            open_->play(open_->loadSound("blip.wav"), {});
        } else {
            open_->play(open_->loadStream("theme.wav"), {.loop = true});
            open_->play(open_->loadSound("short.wav"), {.loop = true});
            turnFor(200ms);
        }
        // Just after the device has taken a chunk, so that the fall waits for the next, as long as the device takes.
        forget();
        turnUntilHeard(1);
        const auto closedAt = std::ssize(heardSoFar());
        open_.reset();

        const std::vector<int> heard = heardSoFar();
        // The chunk of the fall, and the one that the device may have been mixing as the close began.
        EXPECT_LE(std::ssize(heard) - closedAt, 2 * 2 * kChunk) << what << ": chunks mixed after the close began";
        if (blip) continue;  // which ends on its own
        ASSERT_GT(heardFor(heard), samplesIn(10ms)) << what;
        for (const int side : {0, 1}) {
            const std::vector<int> one = channelOf(heard, side);
            EXPECT_LT(endOf(one, 1), -50) << what << " on side " << side;
            EXPECT_LT(largestStep(one), kSmoothStep) << what << " on side " << side;
        }
    }
}

// A device that mixes nothing, paused or hung, hears nothing of the close, and keeps the game from ending no longer
// than a moment: closing one that hangs would wait for as long as it hangs, so it is left for the process's end to
// close.
TEST_F(Mixing, ClosingOnADeviceThatMixesNothingTakesAMoment) {
    for (const bool paused : {true, false}) {
        const std::string what = paused ? "a paused device" : "a device that hangs";
        if (!open_) {
            openOn({"hangs", 1500});
            open_.emplace(folder.path());
        }
        open_->play(open_->loadStream("long.wav"), {.loop = true});
        turnFor(100ms);
        for (SDL_AudioDeviceID device = 1; paused && device < 16; ++device) {
            if (SDL_GetAudioDeviceStatus(device) == SDL_AUDIO_PLAYING) SDL_PauseAudioDevice(device, 1);
        }
        const auto start = std::chrono::steady_clock::now();
        open_.reset();
        EXPECT_LT(std::chrono::steady_clock::now() - start, 400ms) << what;

        // As the process's end would.
        for (SDL_AudioDeviceID device = 1; device < 16; ++device) {
            if (SDL_GetAudioDeviceStatus(device) == SDL_AUDIO_PAUSED) SDL_PauseAudioDevice(device, 0);
        }
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

TEST_F(Mixing, MusicLoopsOnPastItsEnd) {
    writeFlatWav(folder.path() / "bar.wav", 200ms);
    mixer.play(mixer.loadStream("bar.wav"), {.channel = 1, .loop = true});
    turnFor(300ms);
    EXPECT_EQ(quietest(listenFor(500ms)), kLevel);
}

}  // namespace
}  // namespace engine::test
