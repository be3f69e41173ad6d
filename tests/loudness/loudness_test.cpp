// The loudness check on the game's sounds, and on a set of sounds made right, with one of them made wrong at a time.
#include "loudness/loudness.h"

#include <gmock/gmock.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <numbers>
#include <string>
#include <vector>

#include "support/temp_folder.h"
#include "support/wav_file.h"

namespace qv::test {
namespace {

using testing::HasSubstr;

constexpr int kRate = 44100;

// Mono, in full scale, as the sounds are mastered; the mixer plays them on both channels.
using Samples = std::vector<double>;
using SoundSet = std::map<std::string, Samples>;

Samples tone(double hertz, double seconds, double amplitude) {
    Samples samples(static_cast<std::size_t>(seconds * kRate));
    for (std::size_t i = 0; i < samples.size(); ++i) {
        samples[i] = amplitude * std::sin(2 * std::numbers::pi * hertz * static_cast<double>(i) / kRate);
    }
    return samples;
}

void louder(Samples& samples, double db) {
    for (double& sample : samples) sample *= std::pow(10, db / 20);
}

// SDL_mixer knows a WAV file by its first bytes, so it serves under the name of the MP3 that the check reads.
void writeSound(const std::filesystem::path& file, const Samples& samples) {
    std::vector<std::int16_t> stereo;
    for (const double sample : samples)
        stereo.insert(stereo.end(), 2, static_cast<std::int16_t>(std::lround(sample * 32767)));
    writeWav(file, stereo);
}

// Short sounds, to be quick: the card sounds alike at -19 LUFS at their loudest, the taps a little quieter, the theme
// at -19 LUFS, and no two that clip together.
SoundSet madeRight() {
    SoundSet sounds;
    for (const char* card : {"Baah", "Bless", "Bwoon", "Gavel", "Gliss", "Good", "Goodness", "Neutral", "News", "Ooh",
                             "Police", "Tarah", "Ting", "Vandal", "Whew"}) {
        sounds[card] = tone(440, 0.1, 0.243);
    }
    sounds["Boip"] = sounds["Prip"] = tone(660, 0.1, 0.22);
    sounds["Fireworks"] = tone(330, 0.1, 0.2);
    sounds["Theme"] = tone(440, 2, 0.1216);
    return sounds;
}

class LoudnessCheck : public testing::Test {
protected:
    loudness::Verdict checkOf(const SoundSet& sounds) {
        std::filesystem::create_directory(folder.path() / "SND");
        for (const auto& [name, samples] : sounds) writeSound(folder.path() / "SND" / ("mp3" + name + ".mp3"), samples);
        return loudness::check(folder.path());
    }

    TempFolder folder;
};

TEST_F(LoudnessCheck, PassesTheGamesSoundsAndSoundsMadeRight) {
    for (const loudness::Verdict& verdict : {loudness::check(QUARVELIA_ASSETS), checkOf(madeRight())}) {
        EXPECT_EQ(verdict.faults, 0) << verdict.report;
    }
}

// Five short thumps, one for each burst of the last screen, placed so that they meet at one instant only where the
// bursts start 0, 100, 400, 650 and 1000 ms apart, as the game fires them; four together do not clip.
Samples thumpsMeetingAtTheBursts() {
    constexpr std::array kBurstsMs = {0, 100, 400, 650, 1000};
    constexpr std::size_t kMeeting = 1050 * kRate / 1000;
    constexpr std::size_t kWidth = 88;  // 2 ms, low enough not to sound harsh
    Samples samples(kMeeting + kWidth);
    for (const int ms : kBurstsMs) {
        const std::size_t start = kMeeting - static_cast<std::size_t>(ms) * kRate / 1000 - kWidth / 2;
        for (std::size_t i = 0; i < kWidth; ++i) {
            samples[start + i] = 0.22 * std::pow(std::sin(std::numbers::pi * static_cast<double>(i) / kWidth), 2);
        }
    }
    return samples;
}

// A card sound as loud as the others, with a ring between 2 and 5 kHz.
Samples harsh(double seconds) {
    Samples samples = tone(440, seconds, 0.15);
    const Samples ring = tone(3500, seconds, 0.12);
    for (std::size_t i = 0; i < samples.size(); ++i) samples[i] += ring[i];
    return samples;
}

struct MadeWrong {
    std::string name;
    std::function<void(SoundSet&)> make;
    std::string fault;  // as the check tells it
};

TEST_F(LoudnessCheck, FailsEachSoundMadeWrong) {
    const std::vector<MadeWrong> faults = {
        {"a card too quiet", [](SoundSet& s) { louder(s["Baah"], -5); }, "Baah and Whew are 5.0 LU apart"},
        {"a tap quieter than the other", [](SoundSet& s) { louder(s["Prip"], -4); }, "Prip and Boip are 4.0 LU apart"},
        {"a card that peaks too high", [](SoundSet& s) { s["Gavel"][2000] = 0.95; }, "Gavel peaks at -0.4 dBTP"},
        {"the theme too quiet", [](SoundSet& s) { louder(s["Theme"], -3); }, "the theme is quieter than -20 LUFS"},
        {"the theme too loud for the cards", [](SoundSet& s) { louder(s["Theme"], 5); },
         "the card sounds and the theme are too far apart"},
        {"a harsh card", [](SoundSet& s) { s["Police"] = harsh(0.1); },
         "Police is harsh: its 2 to 5 kHz band is only 6.7 dB under"},
        {"a card that clips over itself", [](SoundSet& s) { s["Bwoon"][2000] = 0.7; }, "Bwoon then Bwoon at 0 ms clip"},
        {"fireworks that clip where the bursts meet", [](SoundSet& s) { s["Fireworks"] = thumpsMeetingAtTheBursts(); },
         "the fireworks clip"},
        // The theme may start at any moment of a card's sound, and the check tries every 5 ms (220 frames): these two
        // clicks meet only where the theme starts seven steps into the card.
        {"a card that clips with the theme 34.9 ms into it",
         [](SoundSet& s) {
             s["Theme"][1000] = 0.6;
             s["Ting"][1000 + 7 * 220] = 0.45;
         },
         "Ting then Theme at 35 ms clip 2 samples"},
    };
    for (const auto& [name, make, fault] : faults) {
        SoundSet sounds = madeRight();
        make(sounds);
        const loudness::Verdict verdict = checkOf(sounds);
        EXPECT_GT(verdict.faults, 0) << name;
        EXPECT_THAT(verdict.report, HasSubstr("FAULT: " + fault)) << name;
    }
}

}  // namespace
}  // namespace qv::test
