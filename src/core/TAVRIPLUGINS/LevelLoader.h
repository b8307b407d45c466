#pragma once
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace ui {
class Image;
}

namespace TAVRIPLUGINS {

// The persistent scene loader: shows its loading screen and a progress bar while a scene loads.
// Reached through Manager; the first one lives for the whole run.
class LevelLoader : public engine::Component {
public:
    float progressBar = 0.0f;
    std::string sceneName;
    engine::Ref<engine::GameObject> loaderBody;
    engine::Ref<ui::Image> progressImage;
    static inline engine::Ref<LevelLoader> Manager;
    static inline engine::Ref<LevelLoader> singleton;
    bool ads = false;

    void Awake() override;

    void LoadLevel(const std::string& SceneName);
    void LoadLevel(int index);
    void SetSceneName(const std::string& SceneName);

private:
    void ShowLoaderBody();
    engine::Routine LoadByName();
    engine::Routine LoadByIndex(int index);
    engine::Routine Track(std::shared_ptr<engine::AsyncOperation> operation);
};

}  // namespace TAVRIPLUGINS
