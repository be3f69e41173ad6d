#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "engine/audio.h"

namespace engine::sdl {

class MixingDesk;

// Sound through SDL_mixer. Without an audio device nothing loads, and the game runs silent.
class Mixer : public Audio {
public:
    explicit Mixer(std::filesystem::path assetFolder);
    ~Mixer() override;

    SoundHandle loadSound(const std::string& file) override { return load(file, false); }
    SoundHandle loadStream(const std::string& file) override { return load(file, true); }
    void play(SoundHandle sound, Playback playback) override;
    void stop() override;
    // On the game's thread, at every turn of its loop: halts what has faded or fallen silent, and starts the music
    // that waits for the old to fall silent. The loop turns as soon as it has.
    void tend();

private:
    struct Loaded;
    // Music to start once the old has fallen silent.
    struct Waiting {
        SoundHandle music;
        int repeats = 0;
    };

    SoundHandle load(const std::string& file, bool streamed);
    void applyVolume(double volume) override;

    std::filesystem::path folder_;
    std::unique_ptr<MixingDesk> desk_;  // while the device is open
    std::vector<Loaded> sounds_;
    Waiting waiting_;
};

}  // namespace engine::sdl
