#include "engine/sdl/mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <chrono>
#include <cmath>
#include <memory>

#include "engine/sdl/mixing_desk.h"

namespace engine::sdl {
namespace {

constexpr int kChannels = 16;
// The rate of the sound files, held whatever the device prefers: resampling a stream piecemeal makes it tick.
constexpr int kRate = 44100;
// Long enough not to click, short enough that the next screen starts in quiet.
constexpr std::chrono::milliseconds kFadeOut{200};
// Frames that the device asks for at a time.
constexpr int kChunk = 1024;
// What must stop now falls to silence first in this time: music that other music replaces, and all at the close. A
// change of level takes as long. It fits in one of the device's chunks (23 ms), so the new music starts with the chunk
// after the fall's, where the game's loop has turned before the device asks for it, and the device can close after it.
constexpr std::chrono::milliseconds kFall{20};
static_assert(kRate * kFall.count() / 1000 <= kChunk);

bool openDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    Mix_Init(MIX_INIT_MP3);
    // In 16-bit stereo, which the mixing desk adds up.
    if (Mix_OpenAudioDevice(kRate, AUDIO_S16SYS, 2, kChunk, nullptr, 0) != 0) return false;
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

Mixer::Mixer(std::filesystem::path assetFolder) : folder_(std::move(assetFolder)) {
    if (openDevice()) desk_ = std::make_unique<MixingDesk>(kChannels, kRate, kFadeOut, kFall);
}

// Freeing a sound halts it, and the device stops what it plays as it closes: both at once, so what still sounds
// falls silent first. A device that plays nothing, as one that hangs, may hold its closing up for as long as it hangs,
// so it is left for the process's end to close.
Mixer::~Mixer() {
    const bool hangs = desk_ && !desk_->silenceAll();
    sounds_.clear();
    const bool opened = desk_ != nullptr;
    desk_.reset();
    if (hangs) return;
    if (opened) Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

SoundHandle Mixer::load(const std::string& file, bool streamed) {
    if (!desk_) return {};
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
        // The old music, faded or not, has one place with the new, which waits for it to fall silent.
        waiting_ = {sound, repeats};
        desk_->fallMusic();
        tend();
    } else {
        desk_->haltFaded();
        const int channel = playback.channel > 0 ? playback.channel - 1 : Mix_GroupAvailable(-1);
        if (channel < 0) return;
        Mix_HaltChannel(channel);
        desk_->take(channel);
        Mix_PlayChannel(channel, loaded.chunk.get(), repeats);
    }
}

void Mixer::stop() {
    if (!desk_) return;
    waiting_ = {};
    desk_->fadeOut();
}

void Mixer::tend() {
    if (!desk_) return;
    desk_->haltFaded();
    if (!waiting_.music || Mix_PlayingMusic()) return;
    desk_->takeMusic();
    Mix_PlayMusic(sounds_.at(waiting_.music.id - 1).stream.get(), waiting_.repeats);
    waiting_ = {};
}

void Mixer::applyVolume(double volume) {
    if (!desk_) return;
    const int level = static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
    desk_->setLevel(level);
}

}  // namespace engine::sdl
