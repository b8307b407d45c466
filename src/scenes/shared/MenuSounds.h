#pragma once
#include <memory>

namespace audio {
class AudioClip;
}

namespace scenes {

// The menus' sounds, read from assets/audio/ once per run and shared by both scenes. A missing
// or damaged file is logged by the WAV reader and the sound is left out (nullptr).
class MenuSounds {
public:
    static std::shared_ptr<audio::AudioClip> MenuTheme();
    static std::shared_ptr<audio::AudioClip> RoadAmbience();
    static std::shared_ptr<audio::AudioClip> ButtonClick();
    static std::shared_ptr<audio::AudioClip> KeyTap();
};

}  // namespace scenes
