#include "loudness/loudness.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <ebur128.h>
#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <limits>
#include <map>
#include <numbers>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace qv::loudness {
namespace {

constexpr int kRate = 44100;
constexpr int kBlock = kRate / 10;  // the step between two momentary readings

// Effects that belong together are mastered to one loudness, and those of a kind stay this close.
constexpr double kKindSpread = 2;
// The card sounds and the theme, which follow one another, stay this close.
constexpr double kCardsToTheme = 4;
constexpr double kQuietestTheme = -20;
constexpr double kHighestTruePeak = -1;
// An effect with this much of its energy between 2 and 5 kHz sounds harsh.
constexpr double kHarshBand = -9;

// Every card scene plays its sound as it opens, and a tap on OK opens the next card in the chain of the week while the
// last may ring on; a verdict's gavel falls half a second into its card; the tax card and the auction card are cards.
const std::vector<std::string> kCardSounds = {"Baah",   "Bless",    "Bwoon",   "Gavel",  "Gliss",
                                              "Good",   "Goodness", "Neutral", "News",   "Ooh",
                                              "Police", "Tarah",    "Ting",    "Vandal", "Whew"};
// The taps of buttons, pads and boxes, which come at any time over a card or another tap.
const std::vector<std::string> kTaps = {"Boip", "Prip"};
// The last screen's five bursts, each with its sound.
constexpr std::array kBurstsMs = {0, 100, 400, 650, 1000};

struct Sound {
    std::string name;
    std::vector<std::int16_t> samples;  // interleaved stereo, as mixed

    std::size_t frames() const { return samples.size() / 2; }
};

struct Figures {
    double loudest = -HUGE_VAL;  // highest momentary loudness, LUFS
    double median = -HUGE_VAL;   // median momentary loudness, LUFS
    double integrated = -HUGE_VAL;
    double truePeak = -HUGE_VAL;   // dBTP
    double harshBand = -HUGE_VAL;  // level of 2 to 5 kHz against the whole, dB
};

double db(double ratio) { return ratio > 0 ? 20 * std::log10(ratio) : -HUGE_VAL; }

Sound load(const std::filesystem::path& file, const std::string& name) {
    Mix_Chunk* chunk = Mix_LoadWAV(file.c_str());
    if (!chunk) throw std::runtime_error(fmt::format("cannot decode {}: {}", file.string(), Mix_GetError()));
    const auto* begin = reinterpret_cast<const std::int16_t*>(chunk->abuf);
    Sound sound{name, {begin, begin + chunk->alen / 2}};
    Mix_FreeChunk(chunk);
    return sound;
}

// A second-order filter from the audio cookbook, low or high pass, at a Q of 1/sqrt(2).
class Biquad {
public:
    Biquad(double corner, bool high) {
        const double w = 2 * std::numbers::pi * corner / kRate;
        const double alpha = std::sin(w) / std::numbers::sqrt2;
        const double c = std::cos(w);
        const double a0 = 1 + alpha;
        b_ = {(high ? 1 + c : 1 - c) / 2 / a0, (high ? -(1 + c) : 1 - c) / a0, (high ? 1 + c : 1 - c) / 2 / a0};
        a_ = {-2 * c / a0, (1 - alpha) / a0};
    }
    double operator()(double x) {
        const double y = b_[0] * x + b_[1] * x1_ + b_[2] * x2_ - a_[0] * y1_ - a_[1] * y2_;
        x2_ = x1_, x1_ = x, y2_ = y1_, y1_ = y;
        return y;
    }

private:
    std::array<double, 3> b_;
    std::array<double, 2> a_;
    double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

// The energy between 2 and 5 kHz against the whole.
double harshBand(const Sound& sound) {
    std::array band = {Biquad(2000, true), Biquad(2000, true), Biquad(5000, false), Biquad(5000, false)};
    double whole = 0, harsh = 0;
    for (std::size_t i = 0; i < sound.samples.size(); i += 2) {
        double x = sound.samples[i];
        whole += x * x;
        for (Biquad& filter : band) x = filter(x);
        harsh += x * x;
    }
    return whole > 0 ? 10 * std::log10(harsh / whole) : -HUGE_VAL;
}

// An effect rings out into silence, which the momentary window takes in; the theme loops, so it is read as it is.
Figures measure(const Sound& sound, bool looped) {
    ebur128_state* meter = ebur128_init(2, kRate, EBUR128_MODE_M | EBUR128_MODE_I | EBUR128_MODE_TRUE_PEAK);
    std::vector<std::int16_t> played = sound.samples;
    if (!looped) played.resize(played.size() + 2 * 4 * kBlock);
    std::vector<double> momentary;
    for (std::size_t at = 0; at < played.size(); at += 2 * kBlock) {
        const std::size_t frames = std::min<std::size_t>(kBlock, (played.size() - at) / 2);
        ebur128_add_frames_short(meter, played.data() + at, frames);
        double reading = 0;
        if (frames == kBlock && ebur128_loudness_momentary(meter, &reading) == EBUR128_SUCCESS) {
            momentary.push_back(reading);
        }
    }
    Figures figures;
    if (!momentary.empty()) {
        figures.loudest = std::ranges::max(momentary);
        std::ranges::nth_element(momentary, momentary.begin() + momentary.size() / 2);
        figures.median = momentary[momentary.size() / 2];
    }
    ebur128_loudness_global(meter, &figures.integrated);
    for (unsigned channel : {0u, 1u}) {
        double peak = 0;
        ebur128_true_peak(meter, channel, &peak);
        figures.truePeak = std::max(figures.truePeak, db(peak));
    }
    ebur128_destroy(&meter);
    figures.harshBand = harshBand(sound);
    return figures;
}

// The mixer adds up its channels and clamps the sum to the format's range.
struct Sum {
    int peak = 0;     // of the sum before the clamp
    int clipped = 0;  // samples that the clamp cut

    void add(int sample) {
        peak = std::max(peak, std::abs(sample));
        clipped +=
            sample > std::numeric_limits<std::int16_t>::max() || sample < std::numeric_limits<std::int16_t>::min();
    }
};

// Sounds started at the given frames, added up and clamped.
Sound mixOf(std::string name, const std::vector<std::pair<const Sound*, std::size_t>>& starts, Sum* sum) {
    std::vector<int> mix;
    for (const auto& [sound, at] : starts) {
        mix.resize(std::max(mix.size(), 2 * at + sound->samples.size()));
        for (std::size_t i = 0; i < sound->samples.size(); ++i) mix[2 * at + i] += sound->samples[i];
    }
    Sound mixed{std::move(name), {}};
    for (int sample : mix) {
        sum->add(sample);
        mixed.samples.push_back(static_cast<std::int16_t>(std::clamp<int>(sample, INT16_MIN, INT16_MAX)));
    }
    return mixed;
}

// The highest and the lowest sample in each stretch of a sound, stretch by stretch from its start.
struct Bounds {
    std::vector<int> high;
    std::vector<int> low;
};

Bounds boundsOf(const Sound& sound, std::size_t stretch) {
    Bounds bounds;
    for (std::size_t at = 0; at < sound.samples.size(); at += stretch) {
        const auto [low, high] = std::minmax_element(
            sound.samples.begin() + at, sound.samples.begin() + std::min(at + stretch, sound.samples.size()));
        bounds.high.push_back(*high);
        bounds.low.push_back(*low);
    }
    return bounds;
}

// The samples of the two added up from one place to another, the second starting at the offset into the first.
void addUp(const Sound& first, const Sound& second, std::size_t offset, std::size_t from, std::size_t to, Sum& sum) {
    for (std::size_t i = from; i < to; ++i) sum.add(first.samples[2 * offset + i] + second.samples[i]);
}

// The second sound starting while the first plays, from both starting together to the first one's end, a step at a
// time. Where the bounds of a step's worth of both show that their sums can neither clip nor pass the loudest sum so
// far, they are not added up: the worst comes out the same, in a fraction of the time.
Sum worstOverlap(const Sound& first, const Sound& second, std::size_t step, std::size_t* worstOffset) {
    const std::size_t stretch = 2 * step;  // the samples of a step
    const Bounds one = boundsOf(first, stretch);
    const Bounds two = boundsOf(second, stretch);
    Sum worst;
    for (std::size_t offset = 0; offset < first.frames(); offset += step) {
        const std::size_t overlap = 2 * std::min(first.frames() - offset, second.frames());
        const int unremarkable = std::min<int>(worst.peak, std::numeric_limits<std::int16_t>::max());
        Sum sum;
        for (std::size_t at = 0; at < overlap; at += stretch) {
            const std::size_t a = (2 * offset + at) / stretch, b = at / stretch;
            if (std::max(one.high[a] + two.high[b], -(one.low[a] + two.low[b])) > unremarkable) {
                addUp(first, second, offset, at, std::min(at + stretch, overlap), sum);
            }
        }
        // A sum that clips more than the worst so far becomes the worst, with its own peak.
        if (sum.clipped > worst.clipped) {
            sum = {};
            addUp(first, second, offset, 0, overlap, sum);
        }
        if (sum.clipped > worst.clipped || (sum.clipped == worst.clipped && sum.peak > worst.peak)) {
            worst = sum;
            *worstOffset = offset;
        }
    }
    return worst;
}

double dbfs(int peak) { return db(peak / 32768.0); }

// SDL's mixer, open as the game opens it, as long as this lasts.
class OpenMixer {
public:
    OpenMixer() {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        if (SDL_Init(SDL_INIT_AUDIO) != 0 || Mix_OpenAudioDevice(kRate, AUDIO_S16SYS, 2, 1024, nullptr, 0) != 0) {
            throw std::runtime_error(fmt::format("cannot open the mixer: {}", SDL_GetError()));
        }
    }
    OpenMixer(const OpenMixer&) = delete;
    OpenMixer& operator=(const OpenMixer&) = delete;
    ~OpenMixer() {
        Mix_CloseAudio();
        SDL_Quit();
    }
};

// The figures and the faults, each written as it is found.
class Report {
public:
    template <typename... Args>
    void print(fmt::format_string<Args...> format, Args&&... args) {
        fmt::format_to(std::back_inserter(verdict.report), format, std::forward<Args>(args)...);
    }
    void fault(const std::string& text) {
        print("  FAULT: {}\n", text);
        ++verdict.faults;
    }

    Verdict verdict;
};

std::map<std::string, Sound> loadAll(const std::filesystem::path& folder, const std::vector<std::string>& names) {
    std::map<std::string, Sound> sounds;
    for (const std::string& name : names) sounds[name] = load(folder / ("mp3" + name + ".mp3"), name);
    return sounds;
}

std::map<std::string, Figures> checkEach(const std::vector<std::string>& names, std::map<std::string, Sound>& sounds,
                                         Report& report) {
    report.print("{:<10} {:>7} {:>13} {:>12} {:>12} {:>9} {:>10}\n", "sound", "length", "loudest M", "median M",
                 "integrated", "true peak", "2-5 kHz");
    std::map<std::string, Figures> figures;
    for (const std::string& name : names) {
        const Figures f = figures[name] = measure(sounds[name], name == "Theme");
        report.print("{:<10} {:>6.2f}s {:>8.1f} LUFS {:>7.1f} LUFS {:>7.1f} LUFS {:>5.1f} dB {:>7.1f} dB\n", name,
                     sounds[name].frames() / double(kRate), f.loudest, f.median, f.integrated, f.truePeak, f.harshBand);
        if (f.truePeak > kHighestTruePeak) report.fault(fmt::format("{} peaks at {:.1f} dBTP", name, f.truePeak));
        if (name != "Theme" && f.harshBand > kHarshBand) {
            report.fault(
                fmt::format("{} is harsh: its 2 to 5 kHz band is only {:.1f} dB under the whole", name, -f.harshBand));
        }
    }
    return figures;
}

void checkLevels(std::map<std::string, Figures>& figures, Report& report) {
    std::vector<double> cardLevels;
    for (const auto& kind : {kCardSounds, kTaps}) {
        const auto [quietest, loudest] =
            std::ranges::minmax(kind, {}, [&](const auto& n) { return figures[n].loudest; });
        const double spread = figures[loudest].loudest - figures[quietest].loudest;
        report.print("{} to {}: {:.1f} LU apart at their loudest\n", quietest, loudest, spread);
        if (spread > kKindSpread) report.fault(fmt::format("{} and {} are {:.1f} LU apart", quietest, loudest, spread));
    }
    for (const std::string& name : kCardSounds) cardLevels.push_back(figures[name].loudest);
    std::ranges::nth_element(cardLevels, cardLevels.begin() + cardLevels.size() / 2);
    const double cards = cardLevels[cardLevels.size() / 2];
    const double theme = figures["Theme"].median;
    report.print("card sounds at {:.1f} LUFS (median of their loudest), the theme at {:.1f} LUFS (its median)\n", cards,
                 theme);
    if (theme < kQuietestTheme) report.fault(fmt::format("the theme is quieter than {} LUFS", kQuietestTheme));
    if (std::abs(cards - theme) > kCardsToTheme) report.fault("the card sounds and the theme are too far apart");
}

void checkFireworks(std::map<std::string, Sound>& sounds, Report& report) {
    Sum fireworks;
    std::vector<std::pair<const Sound*, std::size_t>> bursts;
    for (int ms : kBurstsMs) bursts.emplace_back(&sounds["Fireworks"], static_cast<std::size_t>(ms) * kRate / 1000);
    sounds["the five Fireworks"] = mixOf("the five Fireworks", bursts, &fireworks);
    report.print("the five fireworks: {:.1f} dBFS, {} samples clipped\n", dbfs(fireworks.peak), fireworks.clipped);
    if (fireworks.clipped) report.fault("the fireworks clip");
}

// A distance in frames as whole milliseconds, to the nearest: the steps of 220 frames fall just short of 5 ms.
long msOf(std::size_t frames) { return std::lround(static_cast<double>(frames) * 1000 / kRate); }

// Every pair that can sound together, the second starting every 5 ms while the first plays. Going home starts the
// theme within a few milliseconds, while the last screen's sound may ring on.
void checkPairs(std::map<std::string, Sound>& sounds, Report& report) {
    std::vector<std::pair<std::string, std::string>> pairs;
    std::vector<std::string> overlapping = kCardSounds;
    overlapping.insert(overlapping.end(), kTaps.begin(), kTaps.end());
    for (const std::string& first : overlapping) {
        for (const std::string& second : overlapping) pairs.emplace_back(first, second);
        pairs.emplace_back(first, "Theme");
    }
    pairs.emplace_back("the five Fireworks", "Theme");
    struct Worst {
        std::string pair;
        std::size_t offset = 0;
        Sum sum;
    } worst;
    int clippingPairs = 0;
    for (const auto& [first, second] : pairs) {
        std::size_t offset = 0;
        const Sum sum = worstOverlap(sounds[first], sounds[second], kRate / 200, &offset);
        if (sum.clipped) {
            ++clippingPairs;
            report.fault(fmt::format("{} then {} at {} ms clip {} samples, the sum reaching {:+.1f} dBFS", first,
                                     second, msOf(offset), sum.clipped, dbfs(sum.peak)));
        }
        if (sum.peak > worst.sum.peak) worst = {first + " then " + second, offset, sum};
    }
    report.print("{} pairs: the loudest sum is {} at {} ms, {:.1f} dBFS; {} pairs clip\n", pairs.size(), worst.pair,
                 msOf(worst.offset), dbfs(worst.sum.peak), clippingPairs);
}

}  // namespace

Verdict check(const std::filesystem::path& assetFolder) {
    const OpenMixer mixer;
    std::vector<std::string> names = kCardSounds;
    names.insert(names.end(), kTaps.begin(), kTaps.end());
    names.insert(names.end(), {"Fireworks", "Theme"});
    std::map<std::string, Sound> sounds = loadAll(assetFolder / "SND", names);

    Report report;
    std::map<std::string, Figures> figures = checkEach(names, sounds, report);
    checkLevels(figures, report);
    checkFireworks(sounds, report);
    checkPairs(sounds, report);
    report.print("{}\n", report.verdict.faults ? fmt::format("{} faults", report.verdict.faults) : "no fault");
    return report.verdict;
}

}  // namespace qv::loudness
