/*
 * Loads scenes asynchronously behind a loading screen that outlives scene changes. Both LoadLevel
 * overloads reset and show that screen, then start a routine that waits a frame and passes the
 * engine's load operation to Track, which moves the bar and decides when the new scene may
 * activate.
 */
#include "core/TAVRIPLUGINS/LevelLoader.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/ui/Image.h"

namespace TAVRIPLUGINS {

void LevelLoader::Awake() {
    if (singleton && singleton.get() != this) {
        engine::Object::Destroy(gameObject());
        return;
    }
    singleton = this;
    engine::Engine::DontDestroyOnLoad(gameObject());
    Manager = this;
}

void LevelLoader::LoadLevel(const std::string& SceneName) {
    ShowLoaderBody();
    // Kept in the field because LoadByName reads it a frame later; a SetSceneName call before then
    // changes which scene loads.
    sceneName = SceneName;
    StartRoutine(LoadByName());
}

void LevelLoader::LoadLevel(int index) {
    ShowLoaderBody();
    StartRoutine(LoadByIndex(index));
}

// The loader lives for the whole run: its bar would come up full from the load before.
void LevelLoader::ShowLoaderBody() {
    if (progressImage) progressImage->SetFillAmount(0.0f);
    if (loaderBody) loaderBody->SetActive(true);
}

void LevelLoader::SetSceneName(const std::string& SceneName) { sceneName = SceneName; }

engine::Routine LevelLoader::LoadByName() {
    co_await engine::NextFrame();
    co_await Track(engine::SceneManager::LoadSceneAsync(sceneName));
}

engine::Routine LevelLoader::LoadByIndex(int index) {
    co_await engine::NextFrame();
    co_await Track(engine::SceneManager::LoadSceneAsync(index));
}

engine::Routine LevelLoader::Track(std::shared_ptr<engine::AsyncOperation> operation) {
    operation->allowSceneActivation = false;
    for (;;) {
        if (operation->isDone()) {
            if (loaderBody) loaderBody->SetActive(false);
            co_return;
        }
        if (progressImage) progressImage->SetFillAmount(operation->progress());
        // At progress 0.5 the bar is half full and activation stays held; at 0.93 it is released,
        // and a later pass that finds the operation done hides the screen.
        if (operation->progress() >= 0.9f) operation->allowSceneActivation = true;
        co_await engine::NextFrame();
    }
}

}  // namespace TAVRIPLUGINS
