#include "engine/sdl/mixing_desk.h"

#include <SDL.h>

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
// A device that mixes nothing for this long is paused or stalled, and nothing is heard of a halt.
constexpr std::chrono::milliseconds kStalled{200};

std::span<std::int16_t> samplesOf(void* stream, int bytes) {
    return {static_cast<std::int16_t*>(stream), bytes / sizeof(std::int16_t)};
}

int framesIn(std::chrono::milliseconds time, int rate) { return static_cast<int>(rate * time.count() / 1000); }

}  // namespace

MixingDesk::MixingDesk(int channels, int rate, std::chrono::milliseconds fadeOut, std::chrono::milliseconds fall)
    : fadeFrames_(framesIn(fadeOut, rate)),
      fallFrames_(framesIn(fall, rate)),
      woken_(SDL_RegisterEvents(1)),
      channels_(channels),
      level_(fallFrames_),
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

void MixingDesk::fallMusic() {
    if (Mix_PlayingMusic()) music_.fall(fallFrames_);
}

bool MixingDesk::silenceAll() {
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
    return waitUntil([&] {
        return std::ranges::all_of(sounding, quiet) && (!musicSounds || music_.silent() || !Mix_PlayingMusic());
    });
}

// The audio thread mixes a chunk in one go, and a fall fits in one. So two chunks mixed after the fall began hold it
// whole, the one under way then having taken it perhaps for some voices only, however long the device takes for them.
// A sleep of a millisecond at a time leaves the most of the next chunk's time to close the device before it asks for
// more.
bool MixingDesk::waitUntil(const std::function<bool()>& silent) const {
    const unsigned begun = chunks_;
    unsigned seen = begun;
    Clock::time_point lastSeen = Clock::now();
    while (!silent() && seen - begun < 2) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        if (chunks_ != seen) {
            seen = chunks_;
            lastSeen = Clock::now();
        } else if (Clock::now() - lastSeen > kStalled) {
            return false;
        }
    }
    return true;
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

bool MixingDesk::Voice::apply(std::span<std::int16_t> samples, int fadeFrames, int fallFrames) {
    const int fading = fade_.left();
    const int falling = fall_.left();
    if (fading == Countdown::kNone && falling == Countdown::kNone) return false;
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
    return falling > 0 && falling <= frames;
}

// Along a curve that comes to the new level gently, so that a level brought down to nothing leaves next to nothing for
// the last milliseconds: a quarter of the way from the end, a sixteenth of the step is left.
double MixingDesk::Level::at(std::size_t frame) const {
    const double left = 1 - static_cast<double>(done_ + static_cast<int>(frame)) / frames_;
    return left <= 0 ? to_ : to_ + (from_ - to_) * left * left;
}

void MixingDesk::Level::next(int frames) {
    done_ = std::min(done_ + frames, frames_);
    const double wanted = static_cast<double>(wanted_) / MIX_MAX_VOLUME;
    if (wanted == to_) return;
    from_ = at(0);
    to_ = wanted;
    done_ = 0;
}

void MixingDesk::handOver(int channel, void* stream, int bytes, void* self) {
    auto& desk = *static_cast<MixingDesk*>(self);
    const std::span<std::int16_t> samples = samplesOf(stream, bytes);
    desk.channels_[channel].apply(samples, desk.fadeFrames_, desk.fallFrames_);

    std::size_t& at = desk.handed_[channel];
    if (desk.sum_.size() < at + samples.size()) desk.sum_.resize(at + samples.size());
    for (std::size_t i = 0; i < samples.size(); ++i) {
        desk.sum_[at + i] += static_cast<int>(samples[i] * desk.level_.at((at + i) / 2));
    }
    at += samples.size();
    // What SDL_mixer adds for the channel is silence.
    std::ranges::fill(samples, 0);
}

void MixingDesk::mix(int, void* stream, int bytes, void* self) {
    auto& desk = *static_cast<MixingDesk*>(self);
    const std::span<std::int16_t> samples = samplesOf(stream, bytes);
    if (desk.music_.apply(samples, desk.fadeFrames_, desk.fallFrames_)) {
        SDL_Event woken{.type = desk.woken_};
        SDL_PushEvent(&woken);
    }

    if (desk.sum_.size() < samples.size()) desk.sum_.resize(samples.size());
    const bool full = desk.level_.isFull();
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const int music = full ? samples[i] : static_cast<int>(samples[i] * desk.level_.at(i / 2));
        samples[i] = static_cast<std::int16_t>(std::clamp(music + desk.sum_[i], kLowest, kHighest));
    }
    std::ranges::fill(desk.sum_, 0);
    std::ranges::fill(desk.handed_, 0);
    desk.level_.next(static_cast<int>(samples.size() / 2));
    ++desk.chunks_;
}

}  // namespace engine::sdl
