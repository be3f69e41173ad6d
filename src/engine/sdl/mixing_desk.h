// Where the channels are added up after the music, so that each of them, and the music, fades out to silence.
#pragma once

#include <SDL_mixer.h>

#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

namespace engine::sdl {

// SDL_mixer fades in steps of its chunk and ends a fade with a cut from about a ninth of the level, it halts a sound at
// once, and it changes a volume in one step, all of which tick. The desk fades and changes the level sample by sample
// instead. A channel's samples come to it on their own, but the music's only in the mix; so every channel hands its
// samples to the desk instead of the mix, and the desk adds them to the music once the music has taken its fade and
// the level, clamped, as SDL_mixer would.
//
// A fade out takes its time, and what starts meanwhile is heard at once. But the music has one place in SDL_mixer, and
// a device closes at once: for these, what sounds first falls to silence in a few milliseconds, and only then is it
// halted. Nothing calls SDL_mixer from the audio thread, which SDL_mixer forbids, and the game's thread never waits for
// the audio thread but as the game closes: music that falls is halted on a later turn of the game's loop, which the
// audio thread wakes once it has mixed the fall.
//
// It needs the mixer open in 16-bit stereo, and only the game's thread calls it.
class MixingDesk {
public:
    // At this rate of frames a second. A change of level takes the time of a fall.
    MixingDesk(int channels, int rate, std::chrono::milliseconds fadeOut, std::chrono::milliseconds fall);
    ~MixingDesk();
    MixingDesk(const MixingDesk&) = delete;
    MixingDesk& operator=(const MixingDesk&) = delete;

    // A channel about to play goes through the desk, at full level, until its sound ends or is halted.
    void take(int channel);
    // The music about to play comes at full level.
    void takeMusic() { music_.start(); }
    // Whatever plays fades to silence; what fades already goes on as it was.
    void fadeOut();
    // Halts the channels and the music that have faded or fallen to silence, and so frees them.
    void haltFaded();
    // The music, if it still sounds, falls to silence, so that other music can take its place once it is halted.
    void fallMusic();
    // Returns once nothing sounds any more, so that the device can close; false where it gave up on a device that
    // played nothing meanwhile.
    bool silenceAll();
    // Of every channel and the music, out of MIX_MAX_VOLUME.
    void setLevel(int level) { level_.set(level); }

private:
    // The frames left of a fade: the game's thread starts it, the audio thread counts down.
    class Countdown {
    public:
        void cancel() { left_ = kNone; }
        // Unless one runs already.
        void begin(int frames);
        bool over() const { return left_ == 0; }
        // Where it stands, and where the audio thread leaves it after so many frames, unless the game's thread has
        // started or cancelled it meanwhile.
        int left() const { return left_; }
        void count(int began, int frames);

        static constexpr int kNone = -1;

    private:
        std::atomic<int> left_ = kNone;
    };

    // A channel, or the music.
    class Voice {
    public:
        // At full level.
        void start();
        // Down to silence along a straight line.
        void fadeOut(int frames) { fade_.begin(frames); }
        // Down to silence in a few milliseconds, along a curve that leaves so little for the last of them that the
        // cut that follows is not heard.
        void fall(int frames) { fall_.begin(frames); }
        bool silent() const { return fade_.over() || fall_.over(); }
        // On the audio thread: the next frames of the voice, stereo, taken through its fades. True where its fall
        // ends among them.
        bool apply(std::span<std::int16_t> samples, int fadeFrames, int fallFrames);

    private:
        Countdown fade_;
        Countdown fall_;
    };

    // The level of all that sounds, which the game's thread sets and the audio thread moves to over some frames, the
    // same for every voice in a chunk.
    class Level {
    public:
        explicit Level(int frames) : frames_(frames) {}
        void set(int level) { wanted_ = level; }
        // On the audio thread: the gain at a frame of this chunk.
        double at(std::size_t frame) const;
        bool isFull() const { return from_ == 1 && to_ == 1; }
        // After a chunk of so many frames; a new level is taken up from the next.
        void next(int frames);

    private:
        const int frames_;
        std::atomic<int> wanted_ = MIX_MAX_VOLUME;
        double from_ = 1;
        double to_ = 1;
        int done_ = 0;
    };

    static void handOver(int channel, void* samples, int bytes, void* desk);
    static void mix(int channel, void* samples, int bytes, void* desk);

    // Waits until what fell is silent, or the device has mixed the fall; false where it gave up on a device that is
    // not playing.
    bool waitUntil(const std::function<bool()>& silent) const;

    const int fadeFrames_;
    const int fallFrames_;
    const std::uint32_t woken_;  // the event that tells the game's loop that the music has fallen silent
    std::vector<Voice> channels_;
    Voice music_;
    Level level_;
    std::atomic<unsigned> chunks_ = 0;  // mixed so far
    // On the audio thread: the channels of this chunk added up, and how far each has come.
    std::vector<int> sum_;
    std::vector<std::size_t> handed_;
};

}  // namespace engine::sdl
