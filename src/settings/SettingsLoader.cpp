/*
 * Applies the saved ambient-sound setting once, when the scene starts, then looks for the camera
 * by its tag if none was set.
 */
#include "settings/SettingsLoader.h"

#include "core/SavedKeys.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"

void SettingsLoader::Start() {
    if (AmbiantSound) {
        // A saved value other than 3 stops the source.
        if (SavedKeys::AmbientSound.Read() == kAmbientOn) {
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
