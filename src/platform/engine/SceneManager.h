#pragma once
#include <any>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/AsyncOperation.h"
#include "platform/engine/Ref.h"
#include "platform/engine/ThreadLogBuffer.h"

namespace engine {

class Component;
class Scene;

// One step of a scene's build, run on the main thread while the new scene is the one being built.
using SceneSteps = std::vector<std::function<void()>>;

// How a scene is made: `prepare` may read and parse content on a worker thread; `build` creates
// the objects on the main thread from what prepare returned, or `steps` gives that build in
// steps, which an asynchronous load spreads over frames and counts in its progress.
struct SceneDefinition {
    std::string name;
    std::function<std::any()> prepare = nullptr;
    std::function<void(Scene&, std::any&)> build = nullptr;
    std::function<SceneSteps(std::any&)> steps = nullptr;
};

// The scene registry (build index → definition) and scene loading. A load builds the new scene
// beside the active one, inert (no Awake, no frame calls, not found by searches) while the old
// one plays on; when it is built and activation is allowed, at the end of a frame, every
// non-persistent object is destroyed, then the new scene's components get Awake/OnEnable; Start
// follows before their first frame. A synchronous load does all of it at the end of its frame.
class SceneManager {
public:
    // What a front end does for a scene before its first frame (textures and meshes onto the
    // graphics card), a share at a time: given the scene being built and the seconds it may
    // take, true once everything the scene has so far is done. Asked after each build step.
    using Preparer = std::function<bool(Scene&, double seconds)>;
    static void SetPreparer(Preparer preparer);

    static void Register(int buildIndex, SceneDefinition definition);
    static int sceneCountInBuildSettings();
    static Scene& GetActiveScene();

    static void LoadScene(int buildIndex);
    static void LoadScene(const std::string& name);
    // Progress runs to 0.9 as the content is prepared and the scene built step by step (each
    // step counted once the front end has prepared what it made), and holds there until
    // allowSceneActivation is true; isDone once the new scene is active.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
    // A load has been started and its scene is not built yet.
    static bool IsLoading();

    // Called each frame by the engine.
    void PollLoads();
    // At the end of the frame: builds the next steps of the first load and activates loads that
    // are built. Returns true when a scene changed.
    bool ApplyLoads();
    // Loads under way are given up, their half-built scenes destroyed (the engine shutting down).
    void DropPending();
    void Clear();

    // The share of a frame an asynchronous load may take for its steps outside lockstep, so the
    // loading screen goes on being drawn while it fills.
    static constexpr double kFrameShare = 0.025;

private:
    struct PendingLoad {
        int buildIndex = -1;
        std::shared_ptr<AsyncOperation> operation;
        bool async = false;
        std::future<std::any> prepared;
        // What the preparation logged on its thread, logged when it is taken up.
        std::shared_ptr<std::vector<ThreadLogBuffer::Line>> preparedLog =
            std::make_shared<std::vector<ThreadLogBuffer::Line>>();
        bool ready = false;
        std::shared_ptr<std::any> content = std::make_shared<std::any>();
        // The new scene while it is built, and its components waiting for Awake.
        std::unique_ptr<Scene> staged;
        std::vector<Ref<Component>> awaiting;
        SceneSteps steps;
        size_t finished = 0;     // steps built and prepared by the front end
        bool stepBuilt = false;  // the next step is built, its preparation not yet done
    };
    static SceneManager& Instance();
    std::shared_ptr<AsyncOperation> Begin(int buildIndex, bool async);
    int IndexOf(const std::string& name) const;
    void Stage(PendingLoad& load);
    // Runs the load's steps as far as this frame allows; true once all are built and prepared.
    bool Build(PendingLoad& load);
    void Activate(PendingLoad& load);

    std::map<int, SceneDefinition> registry_;
    std::vector<PendingLoad> pending_;
    Preparer preparer_;
};

}  // namespace engine
