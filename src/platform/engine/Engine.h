#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "platform/engine/Clock.h"
#include "platform/engine/FrameCallbacks.h"
#include "platform/engine/InvokeScheduler.h"
#include "platform/engine/Ref.h"
#include "platform/engine/RoutineScheduler.h"
#include "platform/engine/SceneManager.h"

namespace engine {

class Component;
class EngineSystem;
class GameObject;
class Scene;
class VirtualClock;

// The runtime: scenes, the frame loop and the lifecycle bookkeeping. One exists at a time; game
// code reaches it through the static APIs (Time, SceneManager, Find...), tests and apps own it.
class Engine {
public:
    struct Options {
        std::shared_ptr<Clock> clock;  // default: a virtual clock at 60 frames per second
        // Work off the main loop is taken up at frames that follow from the run alone: an
        // asynchronous scene load's preparation on the frame after its start, waited for when
        // late (a lockstep run; see timing::RunClock for the services).
        bool lockstep = false;
    };
    Engine();
    explicit Engine(Options options);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static Engine* TryCurrent();

    // One frame: main-thread work, Start, fixed steps and physics, input, Update, routines and
    // timed calls, LateUpdate, rendering, end-of-frame routines, deferred destroys, scene loads.
    void Frame();
    void RunFrames(int frames);
    // Runs frames for `seconds` of clock time (advancing a virtual clock by its frame step).
    // Stops early when the application quits.
    void RunFor(double seconds);
    // Runs frames until `done` holds or `maxSeconds` pass; returns whether it held.
    bool RunUntil(const std::function<bool()>& done, double maxSeconds);
    // Sends OnApplicationQuit and destroys every object.
    void Shutdown();

    Clock& clock() { return *clock_; }
    bool lockstep() const { return lockstep_; }
    VirtualClock* virtualClock();

    Scene& activeScene() { return *activeScene_; }
    Scene& persistentScene() { return *persistentScene_; }
    SceneManager& sceneManager() { return sceneManager_; }
    RoutineScheduler& Routines() { return routines_; }
    InvokeScheduler& Invokes() { return invokes_; }

    void AddSystem(std::unique_ptr<EngineSystem> system);
    // Remembered per type until the next AddSystem: the frame asks for the same few systems
    // many times, and a dynamic_cast over every system each time adds up.
    template <class T>
    T* GetSystem() const {
        const void* type = &kSystemType<T>;
        for (const FoundSystem& f : foundSystems_)
            if (f.type == type) return static_cast<T*>(f.system);
        T* found = nullptr;
        for (const auto& s : systems_)
            if ((found = dynamic_cast<T*>(s.get()))) break;
        foundSystems_.push_back({type, found});
        return found;
    }

    // Pre-order over the loaded scenes: the active scene, then the persistent one.
    void ForEachGameObject(const std::function<void(GameObject*)>& visit, bool includeInactive);
    static void DontDestroyOnLoad(GameObject* object);

    void ScheduleDestroy(Object* object, float delay);
    // Application pause/focus as the platform reports them, sent to every component.
    void SendApplicationPause(bool paused);
    void SendApplicationFocus(bool focused);

    bool InAwakeBatch() const { return awakeBatchDepth_ > 0; }

private:
    friend class SceneManager;
    // The lifecycle plumbing is the engine's own: a caller outside it could skip Awake or enable
    // a component twice.
    friend class AwakeBatch;
    friend class Component;
    friend class GameObject;
    void BeginAwakeBatch() { ++awakeBatchDepth_; }
    void EndAwakeBatch();
    void QueueAwake(Component* component);
    void AwakeAndEnable(Component* component);
    void Enable(Component* component);
    void Disable(Component* component);
    void Forget(Component* component);  // its routines and timed calls die with it

    // Runs `build` with `scene` as the active one (objects made without a parent join it) and
    // its components' Awake waiting in `awaiting`; the active scene is as it was around it.
    void BuildInto(std::unique_ptr<Scene>& scene, std::vector<Ref<Component>>& awaiting,
                   const std::function<void()>& build);
    // The built scene replaces the active one, which is destroyed first; then its components wake.
    void ActivateStaged(std::unique_ptr<Scene> scene, std::vector<Ref<Component>>& awaiting);
    void DestroyScene(Scene& scene);
    void Register(Component* c, int list);
    void Unregister(Component* c, int list);
    void RunList(int list);
    void CompactList(int list);
    void RunStarts();
    void RunFixedSteps();
    void RunDeferredDestroys();
    void ForEachComponent(const std::function<void(Component*)>& visit);
    template <class F>
    void ForEachSystem(F&& run);
    void RebuildPhaseOrder();

    std::shared_ptr<Clock> clock_;
    bool lockstep_ = false;
    double startNow_ = 0.0;
    double lastNow_ = 0.0;
    std::unique_ptr<Scene> activeScene_;
    std::unique_ptr<Scene> persistentScene_;
    SceneManager sceneManager_;
    RoutineScheduler routines_;
    InvokeScheduler invokes_;
    std::vector<std::unique_ptr<EngineSystem>> systems_;
    // The systems by Order as the phases walk them. A system added during a walk (created on
    // first use inside another system's phase) leaves it untouched and joins from the next walk.
    std::vector<EngineSystem*> phaseOrder_;
    int walkingSystems_ = 0;
    bool phaseOrderStale_ = false;
    template <class T>
    static constexpr char kSystemType = 0;  // its address names T
    struct FoundSystem {
        const void* type;
        void* system;  // a T*, or null when the engine has none
    };
    mutable std::vector<FoundSystem> foundSystems_;

    std::vector<Component*> lists_[kFrameListCount];
    bool listHoles_[kFrameListCount] = {};
    std::vector<Ref<Component>> startQueue_;
    std::vector<Ref<Component>> spareStarts_;  // the last batch's storage, for the next
    std::vector<Ref<Component>> awakeQueue_;
    int awakeBatchDepth_ = 0;

    struct DeferredDestroy {
        Ref<Object> object;
        double due;
    };
    std::vector<DeferredDestroy> deferred_;
    bool shutDown_ = false;
};

}  // namespace engine
