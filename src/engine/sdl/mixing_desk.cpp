#include "engine/sdl/mixing_desk.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace engine::sdl {
namespace {

constexpr int kLowest = std::numeric_limits<std::int16_t>::min();
constexpr int kHighest = std::numeric_limits<std::int16_t>::max();

std::span<std::int16_t> samplesOf(void* stream, int bytes) {
    return {static_cast<std::int16_t*>(stream), bytes / sizeof(std::int16_t)};
}

}  // namespace

MixingDesk::MixingDesk(int channels, int fadeFrames) : fadeFrames_(fadeFrames), channels_(channels), handed_(channels) {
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

void MixingDesk::Voice::fadeOut(int frames) {
    int full = kFull;
    left_.compare_exchange_strong(full, frames);
}

void MixingDesk::Voice::fade(std::span<std::int16_t> samples, int frames) {
    int began = left_;
    if (began == kFull) return;
    int left = began;
    for (std::size_t frame = 0; frame + 1 < samples.size(); frame += 2) {
        samples[frame] = static_cast<std::int16_t>(samples[frame] * left / frames);
        samples[frame + 1] = static_cast<std::int16_t>(samples[frame + 1] * left / frames);
        if (left > 0) --left;
    }
    // Unless the game's thread has started or faded it anew meanwhile.
    left_.compare_exchange_strong(began, left);
}

void MixingDesk::handOver(int channel, void* stream, int bytes, void* self) {
    auto& desk = *static_cast<MixingDesk*>(self);
    const std::span<std::int16_t> samples = samplesOf(stream, bytes);
    desk.channels_[channel].fade(samples, desk.fadeFrames_);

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
    desk.music_.fade(samples, desk.fadeFrames_);

    if (desk.sum_.size() < samples.size()) desk.sum_.resize(samples.size());
    for (std::size_t i = 0; i < samples.size(); ++i) {
        samples[i] = static_cast<std::int16_t>(std::clamp(samples[i] + desk.sum_[i], kLowest, kHighest));
    }
    std::ranges::fill(desk.sum_, 0);
    std::ranges::fill(desk.handed_, 0);
}

}  // namespace engine::sdl
