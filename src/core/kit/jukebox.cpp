/*
 * Plays effects, loaded on first use, and one looping theme, with musicOn remembering whether the
 * theme was started.
 */
#include "core/kit/jukebox.h"

#include <cmath>

namespace qv {

// format_ must be declared before themeAudio, because fileOf() reads it: "Theme" becomes
// SND/mp3Theme.mp3.
Jukebox::Jukebox(engine::Audio& audio, const SaveRoot& myData, bool isApple)
    : audio_(audio), myData_(myData), format_(isApple ? "aac" : "mp3"), themeAudio(audio.loadStream(fileOf("Theme"))) {}

std::string Jukebox::fileOf(const std::string& name) const { return "SND/" + format_ + name + '.' + format_; }

void Jukebox::play(Sound sound) {
    if (!myData_.SFX) return;
    if (!effects_.contains(sound)) effects_[sound] = audio_.loadSound(fileOf(kSoundNames.at(code(sound))));
    audio_.play(effects_[sound], {});
}

void Jukebox::playTheme() {
    audio_.play(themeAudio, {.channel = 1, .loop = true});
    // Stays false if the theme did not load, so resumeTheme() will try again.
    musicOn = static_cast<bool>(themeAudio);
}

void Jukebox::resumeTheme() {
    if (!musicOn && myData_.MFX) playTheme();
}

void Jukebox::stopAll() {
    audio_.stop();
    musicOn = false;
}

// Rounding to whole tenths first keeps repeated steps from drifting.
void Jukebox::changeVolume(int tenths) { audio_.setVolume((std::round(audio_.volume() * 10) + tenths) / 10); }

}  // namespace qv
