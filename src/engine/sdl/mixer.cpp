#include "engine/sdl/mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <memory>

namespace engine::sdl {
namespace {

constexpr int kChannels = 16;
// Long enough not to click, short enough that the next screen starts in quiet.
constexpr int kFadeOutMs = 200;

bool openDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    Mix_Init(MIX_INIT_MP3);
    // The rate of the sound files, held whatever the device prefers: resampling a stream piecemeal makes it tick.
    if (Mix_OpenAudioDevice(44100, MIX_DEFAULT_FORMAT, 2, 1024, nullptr, 0) != 0) return false;
    Mix_AllocateChannels(kChannels);
    return true;
}

// "aacTheme.aac" becomes "mp3Theme.mp3".
std::string mp3Twin(std::filesystem::path file) {
    std::string name = file.stem();
    if (name.starts_with("aac")) name = "mp3" + name.substr(3);
    return file.replace_filename(name + ".mp3");
}

}  // namespace

struct Mixer::Loaded {
    std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> chunk;
    std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> stream;
};

Mixer::Mixer(std::filesystem::path assetFolder) : folder_(std::move(assetFolder)), open_(openDevice()) {}

Mixer::~Mixer() {
    sounds_.clear();
    if (open_) Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

SoundHandle Mixer::load(const std::string& file, bool streamed) {
    if (!open_) return {};
    const std::filesystem::path path = folder_ / file;
    Loaded sound{{streamed ? nullptr : Mix_LoadWAV(path.c_str()), Mix_FreeChunk},
                 {streamed ? Mix_LoadMUS(path.c_str()) : nullptr, Mix_FreeMusic}};
    if (!sound.chunk && !sound.stream) {
        // The mixer has no decoder for AAC.
        return path.extension() == ".aac" ? load(mp3Twin(file), streamed) : SoundHandle{};
    }
    sounds_.push_back(std::move(sound));
    return {static_cast<int>(sounds_.size())};
}

void Mixer::play(SoundHandle sound, Playback playback) {
    if (!sound) return;
    const Loaded& loaded = sounds_.at(sound.id - 1);
    const int repeats = playback.loop ? -1 : 0;
    if (loaded.stream) {
        // New music would wait for the old one to finish fading out.
        if (Mix_FadingMusic() == MIX_FADING_OUT) Mix_HaltMusic();
        Mix_PlayMusic(loaded.stream.get(), repeats);
    } else {
        const int channel = playback.channel > 0 ? playback.channel - 1 : Mix_GroupAvailable(-1);
        if (channel < 0) return;
        // A channel that ends a fade takes back the volume it had when the fade began, whatever was set since.
        Mix_HaltChannel(channel);
        Mix_Volume(channel, level_);
        Mix_PlayChannel(channel, loaded.chunk.get(), repeats);
    }
}

void Mixer::stop() {
    if (!open_) return;
    Mix_FadeOutChannel(-1, kFadeOutMs);
    Mix_FadeOutMusic(kFadeOutMs);
}

void Mixer::applyVolume(double volume) {
    if (!open_) return;
    level_ = static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
    Mix_Volume(-1, level_);
    Mix_VolumeMusic(level_);
}

}  // namespace engine::sdl
