#pragma once

#include <array>

#include "core/state/records.h"
#include "core/state/sound.h"
#include "engine/audio.h"

namespace qv {

// The theme and the sound effects, played as far as the player's settings allow.
class Jukebox {
public:
    // Loads the theme.
    Jukebox(engine::Audio& audio, const SaveRoot& myData, bool isApple);

    // Loads them on the first call only.
    void loadEffects();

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
    std::array<engine::SoundHandle, kSoundNames.size()> effects_;
    bool musicOn = false;
    bool loadFirstTime = true;
};

}  // namespace qv
