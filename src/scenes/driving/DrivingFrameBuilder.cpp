/*
 * Makes the ambient sound object, then the connectivity overlay and the ad overlay, and returns
 * the ad overlay.
 */
#include "scenes/driving/DrivingFrameBuilder.h"

#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "scenes/ads/NetworkAdOverlayBuilder.h"
#include "scenes/shared/ConnectivityOverlayBuilder.h"
#include "scenes/shared/MenuSounds.h"
#include "settings/SettingsLoader.h"

namespace scenes {

NetworkAdOverlay* DrivingFrameBuilder::Build() {
    engine::GameObject* ambience = engine::GameObject::Create("Ambience");
    // Kept inactive while it is put together, so that SettingsLoader does not start before it has
    // been given its sound source.
    ambience->SetActive(false);
    auto* source = ambience->AddComponent<audio::AudioSource>();
    source->clip = MenuSounds::RoadAmbience();
    source->loop = true;
    source->playOnAwake = false;
    source->volume = 0.35f;
    ambience->AddComponent<SettingsLoader>()->AmbiantSound = source;
    ambience->SetActive(true);
    ConnectivityOverlayBuilder::Build();
    return NetworkAdOverlayBuilder::Build();
}

}  // namespace scenes
