#pragma once
#include "core/TavriSingleton.h"

namespace audio {
class AudioSource;
}

// The menu's background music and the overall volume, once for the whole run. Nothing here is
// saved: each run starts with music and effects on at the engine's volume.
class MusicPlayer : public TavriSingleton<MusicPlayer> {
public:
    enum class VolumeTypes { Full = 0, Medium = 1, Low = 2 };

    float volume = 1.0f;
    bool music = true;
    bool sfx = true;

    audio::AudioSource* BackgroundMusicPlayer() const;
    bool IsMusic() const { return music; }
    // Of the live player, wherever it is asked from.
    static bool IsSfx();

    void OnEnable() override;

    void SetMusic(bool isOn);
    void SetSFX(bool isOn);
    void SetVolumeValue(float vol);
    void SetVolume(VolumeTypes type);
};
