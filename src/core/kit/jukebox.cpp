#include "core/kit/jukebox.h"

#include <cmath>
#include <utility>

namespace qv {

Jukebox::Jukebox(engine::Audio& audio, const SaveRoot& myData, bool isApple)
    : audio_(audio), myData_(myData), format_(isApple ? "aac" : "mp3"), themeAudio(audio.loadStream(fileOf("Theme"))) {}

std::string Jukebox::fileOf(const std::string& name) const { return "SND/" + format_ + name + '.' + format_; }

void Jukebox::loadEffects() {
    if (!std::exchange(loadFirstTime, false)) return;
    for (std::size_t k = 0; k < effects_.size(); ++k) effects_[k] = audio_.loadSound(fileOf(kSoundNames[k]));
}

void Jukebox::play(Sound sound) {
    if (myData_.SFX) audio_.play(effects_.at(code(sound)), {});
}

void Jukebox::playTheme() {
    audio_.play(themeAudio, {.channel = 1, .loop = true});
    musicOn = static_cast<bool>(themeAudio);
}

void Jukebox::resumeTheme() {
    if (!musicOn && myData_.MFX) playTheme();
}

void Jukebox::stopAll() {
    audio_.stop();
    musicOn = false;
}

void Jukebox::changeVolume(int tenths) { audio_.setVolume((std::round(audio_.volume() * 10) + tenths) / 10); }

}  // namespace qv
