/*
 * Plays or stops the ambient sound at start, depending on whether the saved number equals
 * kAmbientOn, and looks up the camera by its tag when none was assigned.
 */
#include "settings/SettingsLoader.h"

#include "core/PrefsStore.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"

void SettingsLoader::Start() {
    if (AmbiantSound) {
        if (PrefsStore::GetInt("AmbientSound") == kAmbientOn) {
            AmbiantSound->Play();
        } else {
            AmbiantSound->Stop();
        }
    }
    if (!mainCamera) {
        if (engine::GameObject* tagged = engine::GameObject::FindWithTag("MainCamera"))
            mainCamera = tagged->GetComponent<engine::Camera>();
    }
}
