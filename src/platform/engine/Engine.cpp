/*
 * Runs the frame loop and the lifecycle of components. Frame measures the time passed, then runs
 * starts, fixed steps, updates, routines, timed calls, late updates, rendering and deferred
 * destruction in that order, with the systems' phases in between. A component goes through Awake
 * and OnEnable into the start queue, and joins the per-callback lists only once Start has run.
 * Those lists hold raw pointers, so Disable must take a component out of them; the queues hold
 * Refs, and an entry whose object is gone is skipped.
 */
#include "platform/engine/Engine.h"

#include <algorithm>
#include <cassert>

#include "platform/engine/Application.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Component.h"
#include "platform/engine/Debug.h"
#include "platform/engine/EngineSystem.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/GamePause.h"
#include "platform/engine/MainThread.h"
#include "platform/engine/QualitySettings.h"
#include "platform/engine/Scene.h"
#include "platform/engine/ScratchList.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Time.h"
#include "platform/engine/VirtualClock.h"

namespace engine {

namespace {
Engine* current = nullptr;
}  // namespace

Engine::Engine() : Engine(Options{}) {}

Engine::Engine(Options options) : clock_(std::move(options.clock)), lockstep_(options.lockstep) {
    assert(!current && "only one engine at a time");
    current = this;
    // Without a given clock the engine runs on virtual time, which RunFrames, RunFor and RunUntil
    // advance before each frame.
    if (!clock_) clock_ = std::make_shared<VirtualClock>();
    Time::state_ = detail::TimeState{};
    // The front end says which platform it is before it makes the engine; the rest of the
    // application state starts afresh with every engine.
    const RuntimePlatform platform = Application::platform();
    Application::ResetState();
    Application::SetPlatform(platform);
    Screen::ResetState();
    QualitySettings::ResetState();
    GamePause::ResetState();
    MainThread::MarkCurrent();
    // Both start at the same reading, so realtime counts from 0 and the first frame's delta covers
    // only the time since construction.
    startNow_ = lastNow_ = clock_->Now();
    activeScene_ = std::make_unique<Scene>("Untitled", -1);
    persistentScene_ = std::make_unique<Scene>("DontDestroyOnLoad", -1);
}

Engine::~Engine() {
    // Must come first: quit and destroy callbacks run in here and may still use the current
    // engine, its routines and its systems. After it, phaseOrder_ is cleared before systems_,
    // since it points into that list.
    Shutdown();
    sceneManager_.Clear();
    routines_.Clear();
    invokes_.Clear();
    phaseOrder_.clear();
    foundSystems_.clear();
    systems_.clear();
    MainThread::Clear();
    Application::ResetState();  // so the next engine starts on the default platform unless told
    current = nullptr;
}

Engine& Engine::Current() {
    assert(current && "no engine running");
    return *current;
}

Engine* Engine::TryCurrent() { return current; }

// Null when the engine runs on another kind of clock; the Run methods then call Frame without
// advancing anything.
VirtualClock* Engine::virtualClock() { return dynamic_cast<VirtualClock*>(clock_.get()); }

void Engine::Shutdown() {
    if (shutDown_) return;
    // Set before any callback runs, so a nested call, or the destructor after an explicit
    // Shutdown, returns at once.
    shutDown_ = true;
    ForEachComponent([](Component* c) { c->OnApplicationQuit(); });
    sceneManager_.DropPending();
    DestroyScene(*activeScene_);
    DestroyScene(*persistentScene_);
}

void Engine::DestroyScene(Scene& scene) {
    // The list is read afresh each time round, so a root that a destroy callback adds to this
    // scene goes as well.
    while (!scene.roots_.empty()) {
        GameObject* root = scene.roots_.back().get();
        Object::DestroyImmediate(root);
        // An object that survived its own destruction call (already destroying) must still go.
        if (!scene.roots_.empty() && scene.roots_.back().get() == root) scene.roots_.pop_back();
    }
}

void Engine::AddSystem(std::unique_ptr<EngineSystem> system) {
    systems_.push_back(std::move(system));
    // Systems of equal order keep the order they were added in: orders 10, 20, 10 become first,
    // third, second.
    std::stable_sort(systems_.begin(), systems_.end(),
                     [](const auto& a, const auto& b) { return a->Order() < b->Order(); });
    foundSystems_.clear();
    // A walk in progress iterates over phaseOrder_, so the rebuild waits until the outermost walk
    // ends.
    if (walkingSystems_ > 0)
        phaseOrderStale_ = true;
    else
        RebuildPhaseOrder();
}

void Engine::RebuildPhaseOrder() {
    phaseOrder_.clear();
    for (const auto& s : systems_) phaseOrder_.push_back(s.get());
    phaseOrderStale_ = false;
}

// Walks phaseOrder_ without copying it: a system may be created on first use from inside
// another system's phase (a sound played from a collision callback), and it joins from the next
// phase on, so nothing changes the list under the walk.
template <class F>
void Engine::ForEachSystem(F&& run) {
    // Walks can nest, hence a count and not a flag. The destructor lowers it even if a system
    // throws.
    struct Walk {
        Engine& engine;
        explicit Walk(Engine& e) : engine(e) { ++engine.walkingSystems_; }
        ~Walk() {
            if (--engine.walkingSystems_ == 0 && engine.phaseOrderStale_) engine.RebuildPhaseOrder();
        }
    } walk(*this);
    for (EngineSystem* s : phaseOrder_) run(s);
}

// ---- frame loop -------------------------------------------------------------------------------

void Engine::Frame() {
    detail::TimeState& t = Time::state_;
    double now = clock_->Now();
    // A clock that steps back counts as no time passed.
    double raw = std::max(0.0, now - lastNow_);
    lastNow_ = now;
    // Caps the step after a stall. If maximumDeltaTime were 0.25, a stall of 2 seconds would move
    // unscaled time by 0.25, while realtime below still moves by 2.
    float unscaled = static_cast<float>(std::min<double>(raw, t.maximumDeltaTime));
    t.frameCount++;
    t.unscaledDeltaTime = unscaled;
    t.unscaledTime += unscaled;
    // A held pause stops the game's clock; unscaled time and the interface carry on.
    t.deltaTime = GamePause::IsPaused() ? 0.0f : unscaled * t.timeScale;
    t.time += t.deltaTime;
    t.realtime = now - startNow_;

    MainThread::RunPending();
    sceneManager_.PollLoads();
    // Starts come before the fixed steps and updates, so a component has had its Start before its
    // first per-frame call.
    RunStarts();
    RunFixedSteps();
    ForEachSystem([](EngineSystem* s) { s->BeginFrame(); });
    RunList(kUpdateList);
    routines_.Tick(RoutineScheduler::Phase::Main);
    invokes_.Tick(t.time);
    RunList(kLateUpdateList);
    bool asked = false;
    ForEachSystem([&asked](EngineSystem* s) {
        s->Render();
        asked = asked || s->AsksObjectsToRender();
    });
    // Without a render layer to say what each camera sees, each camera asks every object once.
    if (!asked)
        for (size_t cam = 0, n = Camera::allCameras().size(); cam < n; ++cam) RunList(kOnWillRenderObjectList);
    routines_.Tick(RoutineScheduler::Phase::EndOfFrame);
    RunDeferredDestroys();
    // A copy that removes itself while the new scene is built is gone before anything starts.
    if (sceneManager_.ApplyLoads()) RunDeferredDestroys();
}

void Engine::RunFrames(int frames) {
    VirtualClock* vc = virtualClock();
    for (int i = 0; i < frames && !Application::quitRequested(); ++i) {
        if (vc) vc->Advance(vc->frameStep());
        Frame();
    }
}

void Engine::RunFor(double seconds) {
    // The small slack keeps rounding errors in the summed steps from causing one more, nearly
    // empty frame.
    double end = clock_->Now() + seconds - 1e-9;
    VirtualClock* vc = virtualClock();
    while (clock_->Now() < end && !Application::quitRequested()) {
        // The last step is cut to land on the end: 0.05 seconds with a frame step of 0.02 advance
        // by 0.02, 0.02 and 0.01.
        if (vc) vc->Advance(std::min(vc->frameStep(), end + 1e-9 - vc->Now()));
        Frame();
    }
}

bool Engine::RunUntil(const std::function<bool()>& done, double maxSeconds) {
    double end = clock_->Now() + maxSeconds;
    VirtualClock* vc = virtualClock();
    // The condition is asked before the time limit, so one already met runs no frame, and one met
    // by the last frame still counts as success.
    while (!done()) {
        if (clock_->Now() >= end || Application::quitRequested()) return false;
        if (vc) vc->Advance(vc->frameStep());
        Frame();
    }
    return true;
}

void Engine::RunStarts() {
    // The queue's storage goes round between the two lists, so starting components allocates
    // nothing once both have grown.
    std::vector<Ref<Component>> batch = std::move(spareStarts_);
    // Components queued by a Start in this batch land in the other list and start next frame.
    batch.swap(startQueue_);
    for (auto& ref : batch) {
        Component* c = ref.get();
        if (!c) continue;
        c->startQueued_ = false;
        // A component disabled before its Start is dropped here with started_ still false; as
        // startQueued_ is now clear, its next Enable queues it again.
        if (!c->live_ || c->started_) continue;
        c->started_ = true;
        c->Start();
        // Start may have destroyed or disabled the component, and then it must not enter the
        // lists.
        if (ref && c->live_) {
            for (int l = 0; l < kFrameListCount; ++l)
                if (c->callbacks_ & (1u << l)) Register(c, l);
        }
    }
    batch.clear();
    spareStarts_ = std::move(batch);
}

// Runs as many fixed steps as fit into the time reached. With a step of 0.02, fixedTime 0.10 and
// time 0.15, steps run at 0.12 and 0.14, and the remaining 0.01 waits for a later frame. While
// paused, time stands still and no new steps come due.
void Engine::RunFixedSteps() {
    detail::TimeState& t = Time::state_;
    // Fixed time chases frame time in whole steps.
    while (t.fixedTime + t.fixedDeltaTime <= t.time + 1e-9) {
        t.fixedTime += t.fixedDeltaTime;
        // During the step Time::time shows the step's own moment; the frame's time is put back
        // afterwards, as the loop condition and the later phases need it.
        t.savedTime = t.time;
        t.time = t.fixedTime;
        t.inFixedStep = true;
        RunList(kFixedUpdateList);
        ForEachSystem([&](EngineSystem* s) { s->FixedStep(t.fixedDeltaTime); });
        t.inFixedStep = false;
        t.time = t.savedTime;
    }
}

void Engine::RunList(int list) {
    void (Component::*const callback)() = kFrameCallbacks[list];
    std::vector<Component*>& v = lists_[list];
    // Components registered during the pass run from the next frame on.
    const size_t count = v.size();
    // Goes by index because a callback may register components and make the vector reallocate. A
    // null is a component that left the list, perhaps earlier in this pass.
    for (size_t i = 0; i < count; ++i) {
        Component* c = v[i];
        if (c) (c->*callback)();
    }
    CompactList(list);
}

// Closes the gaps left by Unregister, keeping the order and correcting each stored slot: A, null,
// B becomes A, B, and B's slot goes from 2 to 1.
void Engine::CompactList(int list) {
    if (!listHoles_[list]) return;
    std::vector<Component*>& v = lists_[list];
    size_t out = 0;
    for (size_t i = 0; i < v.size(); ++i) {
        if (!v[i]) continue;
        v[i]->listSlot_[list] = static_cast<int>(out);
        v[out++] = v[i];
    }
    v.resize(out);
    listHoles_[list] = false;
}

void Engine::Register(Component* c, int list) {
    // Already in the list: a second entry would call it twice a frame and leave one behind on
    // Unregister.
    if (c->listSlot_[list] >= 0) return;
    c->listSlot_[list] = static_cast<int>(lists_[list].size());
    lists_[list].push_back(c);
}

void Engine::Unregister(Component* c, int list) {
    int slot = c->listSlot_[list];
    if (slot < 0) return;
    // Leaves a gap instead of erasing, so that the other components' slots stay valid and a pass
    // over the list neither skips nor repeats one.
    lists_[list][slot] = nullptr;
    c->listSlot_[list] = -1;
    listHoles_[list] = true;
}

void Engine::RunDeferredDestroys() {
    if (deferred_.empty()) return;
    double now = Time::state_.time;
    ScratchList<Ref<Object>> scratch;
    std::vector<Ref<Object>>& due = scratch.list;
    // Due objects leave deferred_ before the first is destroyed, because a destroy callback may
    // schedule more and change the vector. Those wait for the next call. An object scheduled in
    // Update with no delay has a due time equal to now, so it goes at the end of the same frame.
    std::erase_if(deferred_, [&](DeferredDestroy& d) {
        if (!d.object) return true;
        if (d.due > now) return false;
        due.push_back(d.object);
        return true;
    });
    for (auto& ref : due)
        if (Object* o = ref.get()) Object::DestroyImmediate(o);
}

void Engine::ScheduleDestroy(Object* object, float delay) {
    // The delay runs on game time, so a pause or a time scale of 0 holds it back. A negative delay
    // counts as 0.
    deferred_.push_back(DeferredDestroy{Ref<Object>(object), Time::state_.time + std::max(0.0f, delay)});
}

// ---- lifecycle ----------------------------------------------------------------------------------

void Engine::QueueAwake(Component* component) { awakeQueue_.emplace_back(component); }

void Engine::EndAwakeBatch() {
    // Batches nest, and only the end of the outermost wakes the components. The queue is swapped
    // out first, so that anything queued by the callbacks does not disturb the loop.
    if (--awakeBatchDepth_ > 0) return;
    std::vector<Ref<Component>> queue;
    queue.swap(awakeQueue_);
    for (auto& ref : queue)
        if (Component* c = ref.get()) AwakeAndEnable(c);
}

void Engine::AwakeAndEnable(Component* c) {
    Ref<Component> ref(c);
    // On an inactive object this returns with awoken_ still false, so Awake is put off until a
    // call finds the object active.
    if (!c->gameObject()->activeInHierarchy() || c->IsDestroying()) return;
    if (!c->awoken_) {
        // Set before the call, so that activating the object again from inside Awake cannot run
        // Awake twice.
        c->awoken_ = true;
        c->Awake();
        if (!ref || !c->gameObject()->activeInHierarchy()) return;
    }
    if (c->enabled_ && !c->live_) Enable(c);
}

void Engine::Enable(Component* c) {
    // Set before OnEnable, so that a Disable from inside the callback takes effect; the check
    // after the callback then stops the rest.
    c->live_ = true;
    Ref<Component> ref(c);
    c->OnEnable();
    if (!ref || !c->live_) return;
    // A component that has started goes straight back into its lists. A new one waits for
    // RunStarts, and startQueued_ keeps it from being queued twice when it is switched off and on
    // before then.
    if (c->started_) {
        for (int l = 0; l < kFrameListCount; ++l)
            if (c->callbacks_ & (1u << l)) Register(c, l);
    } else if (!c->startQueued_) {
        c->startQueued_ = true;
        startQueue_.emplace_back(c);
    }
}

void Engine::Disable(Component* c) {
    if (!c->live_) return;
    c->live_ = false;
    // Leaves the lists before OnDisable runs, so even a pass now under way will not call it again.
    for (int l = 0; l < kFrameListCount; ++l) Unregister(c, l);
    c->OnDisable();
}

// Drops the routines and timed calls of a component. Timed calls hold it by raw pointer, so this
// has to happen before its memory goes.
void Engine::Forget(Component* c) {
    routines_.StopAll(c);
    invokes_.CancelAll(c);
}

// ---- scenes and search --------------------------------------------------------------------------

void Engine::BuildInto(std::unique_ptr<Scene>& scene, std::vector<Ref<Component>>& awaiting,
                       const std::function<void()>& build) {
    // While build runs, the staged scene and its queue take the place of the active ones. The
    // raised depth keeps a batch ended inside build from waking anything: it goes from 1 to 2 and
    // back to 1, never to 0. The destructor restores everything even if build throws.
    struct Swapped {
        Engine& engine;
        std::unique_ptr<Scene>& scene;
        std::vector<Ref<Component>>& awaiting;
        Swapped(Engine& e, std::unique_ptr<Scene>& s, std::vector<Ref<Component>>& a)
            : engine(e), scene(s), awaiting(a) {
            std::swap(engine.activeScene_, scene);
            std::swap(engine.awakeQueue_, awaiting);
            ++engine.awakeBatchDepth_;
        }
        ~Swapped() {
            // Lowered directly and not through EndAwakeBatch, which could wake the components now;
            // they stay in awaiting until ActivateStaged.
            --engine.awakeBatchDepth_;
            std::swap(engine.awakeQueue_, awaiting);
            std::swap(engine.activeScene_, scene);
        }
    } swapped(*this, scene, awaiting);
    build();
}

void Engine::ActivateStaged(std::unique_ptr<Scene> scene, std::vector<Ref<Component>>& awaiting) {
    // The old scene goes before the new one wakes, so that its singletons see the old ones gone.
    DestroyScene(*activeScene_);
    activeScene_ = std::move(scene);
    std::vector<Ref<Component>> queue;
    // Emptied before the first Awake, so callbacks that touch the caller's list cannot disturb
    // this loop.
    queue.swap(awaiting);
    for (auto& ref : queue)
        if (Component* c = ref.get()) AwakeAndEnable(c);
}

void Engine::ForEachGameObject(const std::function<void(GameObject*)>& visit, bool includeInactive) {
    for (Scene* scene : {activeScene_.get(), persistentScene_.get()}) {
        // The roots as they were: the visitor may create, move or destroy objects.
        ScratchList<GameObject*> roots;
        for (const auto& r : scene->roots_) roots.list.push_back(r.get());
        for (GameObject* root : roots.list) {
            if (!includeInactive && !root->activeInHierarchy()) continue;
            root->ForEachInHierarchy(visit, includeInactive);
        }
    }
}

void Engine::ForEachComponent(const std::function<void(Component*)>& visit) {
    // Every component is collected before the first visit, inactive ones included. The visitor may
    // then destroy or add components: destroyed ones are skipped, and added ones are not visited.
    std::vector<Ref<Component>> all;
    ForEachGameObject(
        [&](GameObject* go) {
            for (const auto& c : go->components()) all.emplace_back(c.get());
        },
        true);
    for (auto& ref : all)
        if (Component* c = ref.get()) visit(c);
}

void Engine::SendApplicationPause(bool paused) {
    ForEachComponent([paused](Component* c) {
        // Checked just before each call, since an earlier component's callback may have disabled
        // this one.
        if (c->isActiveAndEnabled()) c->OnApplicationPause(paused);
    });
}

void Engine::SendApplicationFocus(bool focused) {
    ForEachComponent([focused](Component* c) {
        if (c->isActiveAndEnabled()) c->OnApplicationFocus(focused);
    });
}

void Engine::DontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    Engine& e = Current();
    // The whole hierarchy moves: passing a child keeps its root and everything under it.
    GameObject* root = object->transform()->root()->gameObject();
    Scene* from = root->scene();
    if (from == e.persistentScene_.get() || !from) return;
    auto it = std::find_if(from->roots_.begin(), from->roots_.end(), [&](const auto& p) { return p.get() == root; });
    if (it == from->roots_.end()) return;
    // Ownership is taken out first; erasing the entry while it still held the object would destroy
    // it.
    std::unique_ptr<GameObject> owned = std::move(*it);
    from->roots_.erase(it);
    owned->scene_ = e.persistentScene_.get();
    e.persistentScene_->roots_.push_back(std::move(owned));
}

}  // namespace engine
