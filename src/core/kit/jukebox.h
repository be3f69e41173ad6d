#pragma once

#include <map>

#include "core/state/records.h"
#include "core/state/sound.h"
#include "engine/audio.h"

namespace qv {

// The theme and the sound effects, played as far as the player's settings allow.
class Jukebox {
public:
    // Loads the theme.
    Jukebox(engine::Audio& audio, const SaveRoot& myData, bool isApple);

    // An effect is loaded when it is first played, which keeps the decoding of them all out of the start-up.
    void play(Sound sound);
    void playTheme();
    // Starts the theme if it is wanted and not playing already.
    void resumeTheme();
    void stopAll();
    void changeVolume(int tenths);

private:
    std::string fileOf(const std::string& name) const;

    engine::Audio& audio_;
    const SaveRoot& myData_;
    std::string format_;
    engine::SoundHandle themeAudio;
    std::map<Sound, engine::SoundHandle> effects_;
    bool musicOn = false;
};

}  // namespace qv
