#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace audio {
class AudioSource;
}
namespace engine {
class Camera;
}

// Switches a scene's ambient sound on or off from the saved setting.
class SettingsLoader : public engine::Component {
public:
    engine::Ref<audio::AudioSource> AmbiantSound;
    engine::Ref<engine::Camera> mainCamera;

    static constexpr int kAmbientOn = 3;

    void Start() override;
};
