#pragma once
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace audio {
class AudioSource;
}
namespace ui {
class Dropdown;
}

// The settings screen: quality, resolution and texture detail from three lists, the overall
// volume from a slider. The choices are saved as whole numbers and applied to the engine; saved
// anti-aliasing and vertical sync are applied too. A chosen resolution the display has no room
// for gives way to the largest listed one that fits, and the list shows the window's real size.
class Settings : public engine::Component {
public:
    engine::Ref<audio::AudioSource> Music;
    float musicVolume = 1.0f;
    engine::Ref<ui::Dropdown> resolutionDrop;
    engine::Ref<ui::Dropdown> qualityDrop;
    engine::Ref<ui::Dropdown> textureSampler;
    engine::Ref<engine::GameObject> QualityNotification;
    std::vector<int> resolutionListWidth;
    std::vector<int> resolutionListHeight;

    // Seconds after launch within which a start writes the first-run values.
    static constexpr float kFirstRunWindow = 30.0f;

    void Start() override;
    // Keeps the resolution list showing the window's real size, and the window within the room
    // the display has for it.
    void LateUpdate() override;

    void SetQualityLevel();
    void SetResolution();
    void SetTextureSampler();
    void UpdateSettings(const std::string& name);
    void UpdateVolume(float volume);
    void ShowNotification();

private:
    void WriteFirstRunValues();
    void ApplyResolution();
    size_t FittingResolution(size_t chosen) const;
    void ShowRealResolution();
    void FollowDisplayRoom();

    int shownWidth_ = 0, shownHeight_ = 0;
    int roomWidth_ = 0, roomHeight_ = 0;
    static void ApplyAntiAliasing();
    static void ApplyVSync();
};
