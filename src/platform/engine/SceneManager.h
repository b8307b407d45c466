#pragma once
#include <any>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/AsyncOperation.h"
#include "platform/engine/ThreadLogBuffer.h"

namespace engine {

class Scene;

// How a scene is made: `prepare` may read and parse content on a worker thread; `build` creates
// the objects on the main thread from what prepare returned.
struct SceneDefinition {
    std::string name;
    std::function<std::any()> prepare;
    std::function<void(Scene&, std::any&)> build;
};

// The scene registry (build index → definition) and scene loading. A load replaces the active
// scene at the end of the frame: every non-persistent object is destroyed, then the new scene is
// built and its components get Awake/OnEnable; Start follows before their first frame.
class SceneManager {
public:
    static void Register(int buildIndex, SceneDefinition definition);
    static int sceneCountInBuildSettings();
    static Scene& GetActiveScene();

    static void LoadScene(int buildIndex);
    static void LoadScene(const std::string& name);
    // Progress runs to 0.9 while the scene is prepared and holds there until
    // allowSceneActivation is true; isDone once the new scene is built.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
    // A load has been started and its scene is not built yet.
    static bool IsLoading();

    // Called each frame by the engine.
    void PollLoads();
    // At the end of the frame: activates loads that are ready. Returns true when a scene changed.
    bool ApplyLoads();
    void Clear();

private:
    struct PendingLoad {
        int buildIndex;
        std::shared_ptr<AsyncOperation> operation;
        std::future<std::any> prepared;
        // What the preparation logged on its thread, logged when it is taken up.
        std::shared_ptr<std::vector<ThreadLogBuffer::Line>> preparedLog;
        bool ready = false;
        std::any content;
    };
    static SceneManager& Instance();
    std::shared_ptr<AsyncOperation> Begin(int buildIndex, bool async);
    int IndexOf(const std::string& name) const;
    void Activate(PendingLoad& load);

    std::map<int, SceneDefinition> registry_;
    std::vector<PendingLoad> pending_;
};

}  // namespace engine
