/*
 * Carries choices between the drop-down lists, the saved whole numbers and the engine. A setter
 * stores the list's index and then applies it; UpdateSettings applies one key by reading its value
 * back from the store, so a value must be saved before it is called. Start uses the same route for
 * what was saved earlier. Volume goes straight to the audio listener and is kept in musicVolume.
 */
#include "settings/Settings.h"

#include "core/PrefsStore.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/QualitySettings.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Time.h"
#include "platform/ui/Dropdown.h"

namespace {

const std::string kQuality = "Quality";
const std::string kResolution = "Resolution";
const std::string kTextureSampler = "TextureSampler";
const std::string kAntiAliasing = "AntiAliasing";
const std::string kVSync = "vSync";

void StoreIfAbsent(const std::string& key, int value) {
    if (!PrefsStore::HasKey(key)) PrefsStore::SetInt(key, value);
}

}  // namespace

void Settings::Start() {
    if (Music) Music->Play();
    // Must come before the lists are filled, so that they read the first values rather than keys
    // that hold nothing.
    if (engine::Time::realtimeSinceStartup() < kFirstRunWindow) WriteFirstRunValues();
    if (qualityDrop) qualityDrop->SetValue(PrefsStore::GetInt(kQuality));
    if (resolutionDrop) resolutionDrop->SetValue(PrefsStore::GetInt(kResolution));
    if (textureSampler) textureSampler->SetValue(PrefsStore::GetInt(kTextureSampler));
    for (const std::string& key : {kResolution, kAntiAliasing, kTextureSampler, kVSync}) UpdateSettings(key);
    Invoke(&Settings::ShowNotification, 3.0f);
}

// The first values of a new player. Only keys that hold nothing get them: a player who opens
// the settings soon after a launch keeps what they chose in an earlier run.
void Settings::WriteFirstRunValues() {
    StoreIfAbsent(kQuality, 4);
    StoreIfAbsent(kResolution, 4);
    StoreIfAbsent(kTextureSampler, 0);
}

// Does not go through UpdateSettings, which has no branch for the quality key; the level is passed
// to the engine right here.
void Settings::SetQualityLevel() {
    if (!qualityDrop) return;
    PrefsStore::SetInt(kQuality, qualityDrop->value());
    engine::QualitySettings::SetQualityLevel(qualityDrop->value(), false);
}

void Settings::SetResolution() {
    if (!resolutionDrop) return;
    PrefsStore::SetInt(kResolution, resolutionDrop->value());
    UpdateSettings(kResolution);
}

void Settings::SetTextureSampler() {
    if (!textureSampler) return;
    PrefsStore::SetInt(kTextureSampler, textureSampler->value());
    UpdateSettings(kTextureSampler);
}

// A name other than the four tested here does nothing.
void Settings::UpdateSettings(const std::string& name) {
    if (name == kResolution) {
        ApplyResolution();
    } else if (name == kAntiAliasing) {
        ApplyAntiAliasing();
    } else if (name == kTextureSampler) {
        engine::QualitySettings::SetGlobalTextureMipmapLimit(PrefsStore::GetInt(kTextureSampler));
    } else if (name == kVSync) {
        ApplyVSync();
    }
}

void Settings::ApplyResolution() {
    const int index = PrefsStore::GetInt(kResolution);
    // The shorter list decides, so both lookups below stay in range: 5 widths and 4 heights offer
    // indexes 0 to 3.
    const size_t count = std::min(resolutionListWidth.size(), resolutionListHeight.size());
    if (index < 0 || static_cast<size_t>(index) >= count) {
        // A value from an older build with longer lists, or edited by hand: keep the screen as it is.
        engine::Debug::LogError("Settings: saved resolution " + std::to_string(index) + " is not one of the " +
                                std::to_string(count) + " offered; the screen is left as it is");
        return;
    }
    engine::Screen::SetResolution(resolutionListWidth[index], resolutionListHeight[index], true);
    // The aspect is fixed at 16:9 (16 / 9 = 1.7777778), whatever size was chosen.
    for (engine::Camera* camera : engine::Camera::allCameras()) camera->SetAspect(1.7777778f);
}

// The stored value is a position, not the number handed to the engine: 0, 1, 2 and 3 give 0, 2, 4
// and 8. Any other value leaves the engine's setting alone.
void Settings::ApplyAntiAliasing() {
    switch (PrefsStore::GetInt(kAntiAliasing)) {
        case 0: engine::QualitySettings::SetAntiAliasing(0); break;
        case 1: engine::QualitySettings::SetAntiAliasing(2); break;
        case 2: engine::QualitySettings::SetAntiAliasing(4); break;
        case 3: engine::QualitySettings::SetAntiAliasing(8); break;
        default: break;
    }
}

// Just two stored values act here: 0 sets the count to 0 and 3 sets it to 1. Others, 1 and 2
// included, change nothing.
void Settings::ApplyVSync() {
    switch (PrefsStore::GetInt(kVSync)) {
        case 0: engine::QualitySettings::SetVSyncCount(0); break;
        case 3: engine::QualitySettings::SetVSyncCount(1); break;
        default: break;
    }
}

void Settings::UpdateVolume(float volume) {
    audio::AudioListener::SetVolume(volume);
    musicVolume = volume;
}

void Settings::ShowNotification() {
    if (QualityNotification) QualityNotification->SetActive(true);
}
