#include "engine/sdl/mixing_desk.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <thread>

namespace engine::sdl {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kLowest = std::numeric_limits<std::int16_t>::min();
constexpr int kHighest = std::numeric_limits<std::int16_t>::max();
// Past a fall, a chunk of the device (23 ms) and a little more for an audio thread that is late.
constexpr std::chrono::milliseconds kPatience{30};

std::span<std::int16_t> samplesOf(void* stream, int bytes) {
    return {static_cast<std::int16_t*>(stream), bytes / sizeof(std::int16_t)};
}

int framesIn(std::chrono::milliseconds time, int rate) { return static_cast<int>(rate * time.count() / 1000); }

}  // namespace

MixingDesk::MixingDesk(int channels, int rate, std::chrono::milliseconds fadeOut, std::chrono::milliseconds fall)
    : fallTime_(fall),
      fadeFrames_(framesIn(fadeOut, rate)),
      fallFrames_(framesIn(fall, rate)),
      channels_(channels),
      handed_(channels) {
    Mix_RegisterEffect(MIX_CHANNEL_POST, &MixingDesk::mix, nullptr, this);
}

MixingDesk::~MixingDesk() {
    // A halted channel drops its effects, so none hands anything to a desk that is gone.
    Mix_HaltChannel(-1);
    Mix_UnregisterEffect(MIX_CHANNEL_POST, &MixingDesk::mix);
}

void MixingDesk::take(int channel) {
    channels_.at(channel).start();
    Mix_RegisterEffect(channel, &MixingDesk::handOver, nullptr, this);
}

void MixingDesk::fadeOut() {
    for (int channel = 0; channel < static_cast<int>(channels_.size()); ++channel) {
        if (Mix_Playing(channel)) channels_[channel].fadeOut(fadeFrames_);
    }
    if (Mix_PlayingMusic()) music_.fadeOut(fadeFrames_);
}

void MixingDesk::haltFaded() {
    for (int channel = 0; channel < static_cast<int>(channels_.size()); ++channel) {
        if (!channels_[channel].silent()) continue;
        Mix_HaltChannel(channel);
        channels_[channel].start();
    }
    if (music_.silent()) {
        Mix_HaltMusic();
        music_.start();
    }
}

void MixingDesk::silenceMusic() {
    if (!Mix_PlayingMusic() || music_.silent()) return;
    music_.fall(fallFrames_);
    waitUntil([this] { return music_.silent() || !Mix_PlayingMusic(); });
}

void MixingDesk::silenceAll() {
    const auto quiet = [this](int channel) { return channels_[channel].silent() || !Mix_Playing(channel); };
    std::vector<int> sounding;
    for (int channel = 0; channel < static_cast<int>(channels_.size()); ++channel) {
        if (quiet(channel)) continue;
        channels_[channel].fall(fallFrames_);
        sounding.push_back(channel);
    }
    const bool musicSounds = Mix_PlayingMusic() && !music_.silent();
    if (musicSounds) music_.fall(fallFrames_);
    // A sound that ends during its fall leaves its countdown where it stood.
    waitUntil([&] {
        return std::ranges::all_of(sounding, quiet) && (!musicSounds || music_.silent() || !Mix_PlayingMusic());
    });
}

// The audio thread mixes a chunk in one go, so the wait lasts until the next chunk, where the fall fits: some 12 ms
// on the average, at most 23. A sleep of a millisecond at a time leaves the most of the next chunk's time to halt the
// voice and start what comes next before the device asks for more. A device that mixes nothing for longer is not
// playing, and nothing is heard of a halt.
void MixingDesk::waitUntil(const std::function<bool()>& silent) const {
    const Clock::time_point deadline = Clock::now() + fallTime_ + kPatience;
    while (!silent() && Clock::now() < deadline) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

void MixingDesk::Countdown::begin(int frames) {
    int none = kNone;
    left_.compare_exchange_strong(none, frames);
}

void MixingDesk::Countdown::count(int began, int frames) {
    if (began == kNone) return;
    left_.compare_exchange_strong(began, std::max(began - frames, 0));
}

void MixingDesk::Voice::start() {
    fade_.cancel();
    fall_.cancel();
}

void MixingDesk::Voice::apply(std::span<std::int16_t> samples, int fadeFrames, int fallFrames) {
    const int fading = fade_.left();
    const int falling = fall_.left();
    if (fading == Countdown::kNone && falling == Countdown::kNone) return;
    const int frames = static_cast<int>(samples.size() / 2);
    for (int frame = 0; frame < frames; ++frame) {
        double gain = 1;
        if (fading != Countdown::kNone) gain *= static_cast<double>(std::max(fading - frame, 0)) / fadeFrames;
        if (falling != Countdown::kNone) {
            // As the fourth power of the time left: a fall that starts as steep as a fade of a fourth of its length
            // leaves next to nothing for its last milliseconds.
            const double left = static_cast<double>(std::max(falling - frame, 0)) / fallFrames;
            gain *= left * left * left * left;
        }
        samples[2 * frame] = static_cast<std::int16_t>(samples[2 * frame] * gain);
        samples[2 * frame + 1] = static_cast<std::int16_t>(samples[2 * frame + 1] * gain);
    }
    fade_.count(fading, frames);
    fall_.count(falling, frames);
}

void MixingDesk::handOver(int channel, void* stream, int bytes, void* self) {
    auto& desk = *static_cast<MixingDesk*>(self);
    const std::span<std::int16_t> samples = samplesOf(stream, bytes);
    desk.channels_[channel].apply(samples, desk.fadeFrames_, desk.fallFrames_);

    std::size_t& at = desk.handed_[channel];
    if (desk.sum_.size() < at + samples.size()) desk.sum_.resize(at + samples.size());
    const int level = desk.level_;
    for (std::size_t i = 0; i < samples.size(); ++i) desk.sum_[at + i] += samples[i] * level / MIX_MAX_VOLUME;
    at += samples.size();
    // What SDL_mixer adds for the channel is silence.
    std::ranges::fill(samples, 0);
}

void MixingDesk::mix(int, void* stream, int bytes, void* self) {
    auto& desk = *static_cast<MixingDesk*>(self);
    const std::span<std::int16_t> samples = samplesOf(stream, bytes);
    desk.music_.apply(samples, desk.fadeFrames_, desk.fallFrames_);

    if (desk.sum_.size() < samples.size()) desk.sum_.resize(samples.size());
    for (std::size_t i = 0; i < samples.size(); ++i) {
        samples[i] = static_cast<std::int16_t>(std::clamp(samples[i] + desk.sum_[i], kLowest, kHighest));
    }
    std::ranges::fill(desk.sum_, 0);
    std::ranges::fill(desk.handed_, 0);
}

}  // namespace engine::sdl
