#pragma once

#include <algorithm>
#include <string>

namespace engine {

// Empty for a sound that did not load; playing it does nothing.
struct SoundHandle {
    int id = 0;

    explicit operator bool() const { return id != 0; }
};

struct Playback {
    int channel = 0;  // 0 for the first that is free; one asked for by number, from 1, drops what it was playing
    bool loop = false;
};

class Audio {
public:
    virtual ~Audio() = default;

    // A short sound, held decoded.
    virtual SoundHandle loadSound(const std::string& file) = 0;
    // A long one, decoded as it plays. One stream plays at a time: one that starts while another sounds follows it once
    // it has fallen silent, a few milliseconds later.
    virtual SoundHandle loadStream(const std::string& file) = 0;

    virtual void play(SoundHandle sound, Playback playback) = 0;
    // Fades every channel out, the music too, in a fraction of a second.
    virtual void stop() = 0;

    double volume() const { return volume_; }
    void setVolume(double volume) { applyVolume(volume_ = std::clamp(volume, 0.0, 1.0)); }

private:
    virtual void applyVolume(double volume) = 0;

    double volume_ = 1;
};

}  // namespace engine
