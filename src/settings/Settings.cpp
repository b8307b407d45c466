#include "settings/Settings.h"

#include <optional>

#include "core/SavedKeys.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/QualitySettings.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Time.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Text.h"

namespace {

void StoreIfAbsent(const SavedInt& value, int first) {
    if (!value.Exists()) value.Write(first);
}

}  // namespace

void Settings::Start() {
    if (Music) Music->Play();
    if (engine::Time::realtimeSinceStartup() < kFirstRunWindow) WriteFirstRunValues();
    if (qualityDrop) qualityDrop->SetValue(SavedKeys::Quality.Read());
    if (resolutionDrop) resolutionDrop->SetValue(SavedKeys::Resolution.Read());
    if (textureSampler) textureSampler->SetValue(SavedKeys::TextureSampler.Read());
    for (const SavedInt* value :
         {&SavedKeys::Resolution, &SavedKeys::AntiAliasing, &SavedKeys::TextureSampler, &SavedKeys::VSync})
        UpdateSettings(value->Key());
    Invoke(&Settings::ShowNotification, 3.0f);
}

// The first values of a new player. Only keys that hold nothing get them: a player who opens
// the settings soon after a launch keeps what they chose in an earlier run.
void Settings::WriteFirstRunValues() {
    StoreIfAbsent(SavedKeys::Quality, 4);
    StoreIfAbsent(SavedKeys::Resolution, 4);
    StoreIfAbsent(SavedKeys::TextureSampler, 0);
}

void Settings::LateUpdate() {
    FollowDisplayRoom();
    const int width = engine::Screen::width(), height = engine::Screen::height();
    if (width == shownWidth_ && height == shownHeight_) return;
    shownWidth_ = width;
    shownHeight_ = height;
    ShowRealResolution();
}

// The room a window has changes after it opens: a window manager puts its frame round it only
// once it shows, and a window moved to another display finds another room. A window that no
// longer fits gives way to the largest listed size that does; one that fits keeps its size.
void Settings::FollowDisplayRoom() {
    const int width = engine::Screen::displayWidth(), height = engine::Screen::displayHeight();
    if (width == roomWidth_ && height == roomHeight_) return;
    roomWidth_ = width;
    roomHeight_ = height;
    if (!engine::Screen::Fits(engine::Screen::width(), engine::Screen::height())) ApplyResolution();
}

// The list tells the truth about the window: the listed size it has, or its own size when the
// player dragged it to another or the display had no room for the chosen one.
void Settings::ShowRealResolution() {
    if (!resolutionDrop) return;
    const size_t count = std::min(resolutionListWidth.size(), resolutionListHeight.size());
    for (size_t i = 0; i < count; ++i) {
        if (resolutionListWidth[i] != shownWidth_ || resolutionListHeight[i] != shownHeight_) continue;
        resolutionDrop->SetValueWithoutNotify(static_cast<int>(i));
        resolutionDrop->RefreshShownValue();
        return;
    }
    if (ui::Text* caption = resolutionDrop->captionText.get())
        caption->text = std::to_string(shownWidth_) + " x " + std::to_string(shownHeight_);
}

void Settings::SetQualityLevel() {
    if (!qualityDrop) return;
    SavedKeys::Quality.Write(qualityDrop->value());
    engine::QualitySettings::SetQualityLevel(qualityDrop->value(), false);
}

void Settings::SetResolution() {
    if (!resolutionDrop) return;
    SavedKeys::Resolution.Write(resolutionDrop->value());
    UpdateSettings(SavedKeys::Resolution.Key());
}

void Settings::SetTextureSampler() {
    if (!textureSampler) return;
    SavedKeys::TextureSampler.Write(textureSampler->value());
    UpdateSettings(SavedKeys::TextureSampler.Key());
}

void Settings::UpdateSettings(const std::string& name) {
    if (name == SavedKeys::Resolution.Key()) {
        ApplyResolution();
    } else if (name == SavedKeys::AntiAliasing.Key()) {
        ApplyAntiAliasing();
    } else if (name == SavedKeys::TextureSampler.Key()) {
        engine::QualitySettings::SetGlobalTextureMipmapLimit(SavedKeys::TextureSampler.Read());
    } else if (name == SavedKeys::VSync.Key()) {
        ApplyVSync();
    }
}

void Settings::ApplyResolution() {
    const int index = SavedKeys::Resolution.Read();
    const size_t count = std::min(resolutionListWidth.size(), resolutionListHeight.size());
    if (index < 0 || static_cast<size_t>(index) >= count) {
        // A value from an older build with longer lists, or edited by hand: keep the screen as it is.
        engine::Debug::LogError("Settings: saved resolution " + std::to_string(index) + " is not one of the " +
                                std::to_string(count) + " offered; the screen is left as it is");
        return;
    }
    const size_t shown = FittingResolution(static_cast<size_t>(index));
    engine::Screen::SetResolution(resolutionListWidth[shown], resolutionListHeight[shown], true);
    // The view keeps the screen's own shape (16:9 at every listed size), so that what a camera
    // sees is what the window draws and a press picks what is under it.
    for (engine::Camera* camera : engine::Camera::allCameras()) camera->ResetAspect();
}

// The chosen size where the display has room for it, else the largest listed one that fits (the
// smallest when none does), so that no window opens bigger than its screen.
size_t Settings::FittingResolution(size_t chosen) const {
    if (engine::Screen::Fits(resolutionListWidth[chosen], resolutionListHeight[chosen])) return chosen;
    const size_t count = std::min(resolutionListWidth.size(), resolutionListHeight.size());
    std::optional<size_t> best;
    size_t smallest = chosen;
    auto area = [this](size_t i) { return static_cast<long>(resolutionListWidth[i]) * resolutionListHeight[i]; };
    for (size_t i = 0; i < count; ++i) {
        if (area(i) < area(smallest)) smallest = i;
        if (engine::Screen::Fits(resolutionListWidth[i], resolutionListHeight[i]) && (!best || area(i) > area(*best)))
            best = i;
    }
    return best.value_or(smallest);
}

void Settings::ApplyAntiAliasing() {
    switch (SavedKeys::AntiAliasing.Read()) {
        case 0: engine::QualitySettings::SetAntiAliasing(0); break;
        case 1: engine::QualitySettings::SetAntiAliasing(2); break;
        case 2: engine::QualitySettings::SetAntiAliasing(4); break;
        case 3: engine::QualitySettings::SetAntiAliasing(8); break;
        default: break;
    }
}

void Settings::ApplyVSync() {
    switch (SavedKeys::VSync.Read()) {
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
