// Where the channels are added up after the music, so that each of them, and the music, fades out to silence.
#pragma once

#include <SDL_mixer.h>

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace engine::sdl {

// SDL_mixer fades in steps of its chunk and ends a fade with a cut from about a ninth of the level, which ticks. The
// desk fades sample by sample instead, down to nothing. A channel's samples come to it on their own, but the music's
// only in the mix; so every channel hands its samples to the desk instead of the mix, and the desk adds them to the
// music once the music has taken its fade, at the channels' level and clamped, as SDL_mixer would.
//
// It needs the mixer open in 16-bit stereo, and only the game's thread calls it.
class MixingDesk {
public:
    // Fades last this many frames.
    MixingDesk(int channels, int fadeFrames);
    ~MixingDesk();
    MixingDesk(const MixingDesk&) = delete;
    MixingDesk& operator=(const MixingDesk&) = delete;

    // A channel about to play goes through the desk, at full level, until its sound ends or is halted.
    void take(int channel);
    // The music about to play comes at full level.
    void takeMusic() { music_.start(); }
    // Whatever plays fades to silence; what fades already goes on as it was.
    void fadeOut();
    // Halts the channels and the music that have faded to silence, and so frees them.
    void haltFaded();
    // Of every channel, out of MIX_MAX_VOLUME.
    void setLevel(int level) { level_ = level; }

private:
    // A channel, or the music.
    class Voice {
    public:
        // At full level.
        void start() { left_ = kFull; }
        void fadeOut(int frames);
        bool silent() const { return left_ == 0; }
        // On the audio thread: the next frames of the voice, stereo, taken through a fade of this many frames.
        void fade(std::span<std::int16_t> samples, int frames);

    private:
        static constexpr int kFull = -1;
        // Frames to silence, while it fades: the game's thread starts the count, the audio thread counts down.
        std::atomic<int> left_ = kFull;
    };

    static void handOver(int channel, void* samples, int bytes, void* desk);
    static void mix(int channel, void* samples, int bytes, void* desk);

    const int fadeFrames_;
    std::vector<Voice> channels_;
    Voice music_;
    std::atomic<int> level_ = MIX_MAX_VOLUME;
    // On the audio thread: the channels of this chunk added up, and how far each has come.
    std::vector<int> sum_;
    std::vector<std::size_t> handed_;
};

}  // namespace engine::sdl
