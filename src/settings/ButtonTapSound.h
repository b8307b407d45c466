#pragma once
#include <memory>

#include "core/TavriSingleton.h"

namespace audio {
class AudioClip;
}

// The click that every button of the menus makes when it is pressed.
class ButtonTapSound : public TavriSingleton<ButtonTapSound> {
public:
    std::shared_ptr<audio::AudioClip> audioClip;

    void Update() override;
    void PlaySound();
};
