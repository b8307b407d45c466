/*
 * Pins down the order in which the engine calls a component's lifecycle methods. Recorder
 * components append a labelled line to one shared journal for each callback, and the tests drive
 * frames and then compare the lines gathered since the last take. Because taking empties the
 * journal, each comparison covers only what happened after the previous one. The remaining cases
 * cover which callbacks a component is registered for, deferred destruction, batched waking, and
 * objects that change the scene from inside their own update.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/AwakeBatch.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Scene.h"
#include "support/EngineTest.h"

using engine::Component;
using engine::GameObject;
using engine::Ref;

namespace {

// Shared by every Recorder in the file, so lines from different objects keep their true relative
// order.
std::vector<std::string> journal;

class Recorder : public Component {
public:
    // Read at each callback, so a label set after AddComponent returns misses Awake and OnEnable
    // unless an AwakeBatch holds them back.
    std::string label = "R";
    void Awake() override { journal.push_back(label + ".Awake"); }
    void OnEnable() override { journal.push_back(label + ".OnEnable"); }
    void Start() override { journal.push_back(label + ".Start"); }
    void FixedUpdate() override { journal.push_back(label + ".FixedUpdate"); }
    void Update() override { journal.push_back(label + ".Update"); }
    void LateUpdate() override { journal.push_back(label + ".LateUpdate"); }
    void OnDisable() override { journal.push_back(label + ".OnDisable"); }
    void OnDestroy() override { journal.push_back(label + ".OnDestroy"); }
};

class Quiet : public Component {};

class Spawner : public Component {
public:
    // Adds its Recorder only once, from inside the engine's update pass, and keeps the pointer so
    // later frames add no more.
    void Update() override {
        if (!spawned) spawned = gameObject()->AddComponent<Recorder>();
    }
    Recorder* spawned = nullptr;
};

class SelfDestroyer : public Component {
public:
    void Update() override { DestroyImmediate(gameObject()); }
};

class LifecycleTest : public EngineTest {
protected:
    // The journal outlives each fixture, so lines left by an earlier test must be dropped first.
    void SetUp() override { journal.clear(); }
    // Swapping with an empty vector hands over the lines and leaves the journal empty for the next
    // step.
    std::vector<std::string> Take() {
        std::vector<std::string> out;
        out.swap(journal);
        return out;
    }
    // The frame callbacks without the fixed steps, whose count per frame depends on the clock.
    std::vector<std::string> TakeFrameCalls() {
        std::vector<std::string> out = Take();
        std::erase_if(out, [](const std::string& l) { return l.ends_with(".FixedUpdate"); });
        return out;
    }
};

using Lines = std::vector<std::string>;

TEST_F(LifecycleTest, AwakeAndEnableRunAtOnceStartBeforeTheFirstUpdate) {
    GameObject* go = Make();
    go->AddComponent<Recorder>();
    EXPECT_EQ(Take(), (Lines{"R.Awake", "R.OnEnable"}));
    RunFrames(1);
    // 1/60 s is not yet a whole fixed step of 0.02 s.
    EXPECT_EQ(Take(), (Lines{"R.Start", "R.Update", "R.LateUpdate"}));
    // Two frames make about 0.033 s, which holds one whole step of 0.02 s, so FixedUpdate appears
    // once, ahead of Update.
    RunFrames(1);
    EXPECT_EQ(Take(), (Lines{"R.FixedUpdate", "R.Update", "R.LateUpdate"}));
}

TEST_F(LifecycleTest, ComponentsOnlyGetTheCallbacksTheyOverride) {
    struct Seen : engine::Component {
        int times = 0;
        void OnWillRenderObject() override { ++times; }
    };
    GameObject* go = Make();
    go->AddComponent<Quiet>();
    auto* r = go->AddComponent<Recorder>();
    auto* seen = go->AddComponent<Seen>();
    EXPECT_EQ(go->GetComponent<Quiet>()->callbacks(), 0u);
    // Recorder also overrides Awake, OnEnable, Start, OnDisable and OnDestroy, but the mask holds
    // only the three per-frame callbacks.
    EXPECT_EQ(r->callbacks(), engine::kUpdate | engine::kFixedUpdate | engine::kLateUpdate);
    EXPECT_EQ(seen->callbacks(), engine::kOnWillRenderObject);
    // Its list is visited once per camera that renders.
    Make("Camera")->AddComponent<engine::Camera>();
    RunFrames(2);
    EXPECT_EQ(seen->times, 2);
}

// Only the engine's own classes reach the lifecycle plumbing; anyone else could skip Awake or
// enable a component twice. (A public member is reached, so the checks themselves are sound.)
template <class E>
concept ReachesInAwakeBatch = requires(E& e) {
    e.InAwakeBatch();
};
template <class E>
concept ReachesBeginAwakeBatch = requires(E& e) {
    e.BeginAwakeBatch();
};
template <class E>
concept ReachesAwakeCalls = requires(E& e, engine::Component* c) {
    e.QueueAwake(c);
}
|| requires(E& e, engine::Component* c) { e.AwakeAndEnable(c); };
template <class E>
concept ReachesEnableCalls = requires(E& e, engine::Component* c) {
    e.Enable(c);
}
|| requires(E& e, engine::Component* c) { e.Disable(c); }
|| requires(E& e, engine::Component* c) { e.Forget(c); };
// The positive case: were the concept malformed for every type, this would fail, while the negated
// assertions below would pass unnoticed.
static_assert(ReachesInAwakeBatch<engine::Engine>);
static_assert(!ReachesBeginAwakeBatch<engine::Engine>);
static_assert(!ReachesAwakeCalls<engine::Engine>);
static_assert(!ReachesEnableCalls<engine::Engine>);

TEST_F(LifecycleTest, FixedStepsFollowGameTimeInWholeSteps) {
    auto* r = Make()->AddComponent<Recorder>();
    (void)r;
    // One second holds 1 / 0.02 = 50 fixed steps but 60 frames, so the two counts differ.
    RunFor(1.0);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "R.FixedUpdate"), 50);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "R.Update"), 60);
}

TEST_F(LifecycleTest, InactiveObjectsWaitForActivationAndDisabledComponentsDoNotStart) {
    GameObject* go = Make();
    go->SetActive(false);
    auto* r = go->AddComponent<Recorder>();
    RunFrames(2);
    EXPECT_TRUE(Take().empty());

    // Disabled before activation, so that activating the object wakes the component without
    // enabling it: Awake depends on the object alone, OnEnable on both.
    r->SetEnabled(false);
    go->SetActive(true);
    EXPECT_EQ(Take(), (Lines{"R.Awake"}));
    RunFrames(1);
    EXPECT_TRUE(Take().empty());

    r->SetEnabled(true);
    EXPECT_EQ(Take(), (Lines{"R.OnEnable"}));
    // Start was held back through the disabled frame and now runs ahead of the frame's other
    // callbacks.
    RunFrames(1);
    EXPECT_EQ(Take().front(), "R.Start");
}

TEST_F(LifecycleTest, DeactivatingAParentDisablesTheSubtreeAndReactivatingDoesNotStartAgain) {
    GameObject* parent = Make("parent");
    GameObject* child = Make("child", parent->transform());
    auto* r = child->AddComponent<Recorder>();
    RunFrames(1);
    Take();
    parent->SetActive(false);
    EXPECT_EQ(Take(), (Lines{"R.OnDisable"}));
    // The child's own flag stays set; only its state in the hierarchy follows the parent, which is
    // why reactivating the parent brings it back.
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_TRUE(child->activeSelf());
    RunFrames(1);
    EXPECT_TRUE(Take().empty());
    parent->SetActive(true);
    RunFrames(1);
    // No R.Start here: it ran in the first frame and is not repeated when the component is enabled
    // again.
    EXPECT_EQ(TakeFrameCalls(), (Lines{"R.OnEnable", "R.Update", "R.LateUpdate"}));
    EXPECT_TRUE(r->isActiveAndEnabled());
}

TEST_F(LifecycleTest, DestroyIsDeferredToTheEndOfTheFrameAndHandlesThenReadEmpty) {
    GameObject* go = Make();
    Ref<Recorder> ref = go->AddComponent<Recorder>();
    Ref<GameObject> goRef = go;
    RunFrames(1);
    Take();
    // Destroy only schedules the removal, so the object still gets a full Update and LateUpdate in
    // the next frame before it is disabled and destroyed.
    engine::Object::Destroy(go);
    EXPECT_TRUE(ref);
    RunFrames(1);
    EXPECT_EQ(TakeFrameCalls(), (Lines{"R.Update", "R.LateUpdate", "R.OnDisable", "R.OnDestroy"}));
    EXPECT_FALSE(ref);
    EXPECT_FALSE(goRef);
    EXPECT_EQ(engine.activeScene().rootCount(), 0u);
}

TEST_F(LifecycleTest, DelayedDestroyWaitsForGameTime) {
    Ref<GameObject> go = Make();
    engine::Object::Destroy(go.get(), 5.0f);
    // 4.9 s falls short of the 5 s delay; the further 0.2 s brings the total to 5.1 s and passes
    // it.
    RunFor(4.9);
    EXPECT_TRUE(go);
    RunFor(0.2);
    EXPECT_FALSE(go);
}

TEST_F(LifecycleTest, DestroyingAnObjectDisablesEverythingBeforeDestroyingAnything) {
    GameObject* parent = Make("p");
    parent->AddComponent<Recorder>()->label = "P";
    GameObject* child = Make("c", parent->transform());
    {
        // The batch holds back the child's Awake until the scope closes, by which time its label
        // is set.
        engine::AwakeBatch batch;
        child->AddComponent<Recorder>()->label = "C";
    }
    // Drops the waking lines, so the comparison below sees only the teardown.
    Take();
    engine::Object::DestroyImmediate(parent);
    // The whole subtree is disabled, parent first, before the first OnDestroy, so an OnDisable
    // handler can still reach other objects in the subtree.
    EXPECT_EQ(Take(), (Lines{"P.OnDisable", "C.OnDisable", "P.OnDestroy", "C.OnDestroy"}));
}

TEST_F(LifecycleTest, AwakeBatchLetsTheBuilderSetFieldsBeforeAwake) {
    GameObject* go = Make();
    {
        engine::AwakeBatch batch;
        auto* r = go->AddComponent<Recorder>();
        // Nothing may run inside the batch; Awake and OnEnable follow when it goes out of scope,
        // and then see the new label.
        EXPECT_TRUE(journal.empty());
        r->label = "Configured";
    }
    EXPECT_EQ(Take(), (Lines{"Configured.Awake", "Configured.OnEnable"}));
}

TEST_F(LifecycleTest, ComponentsAddedDuringUpdateStartOnTheNextFrame) {
    auto* spawner = Make()->AddComponent<Spawner>();
    RunFrames(1);
    ASSERT_NE(spawner->spawned, nullptr);
    // The new component wakes at once, but gets neither Update nor LateUpdate in the frame that
    // added it.
    EXPECT_EQ(Take(), (Lines{"R.Awake", "R.OnEnable"}));
    RunFrames(1);
    // Start comes before even the fixed step, so FixedUpdate never meets a component that has not
    // started.
    EXPECT_EQ(Take(), (Lines{"R.Start", "R.FixedUpdate", "R.Update", "R.LateUpdate"}));
}

TEST_F(LifecycleTest, AnObjectMayDestroyItselfImmediatelyDuringItsUpdate) {
    Ref<GameObject> doomed = Make("doomed");
    doomed->AddComponent<SelfDestroyer>();
    // Created after the doomed object, so its update count shows whether removing an object in the
    // middle of the pass makes the engine skip a later one.
    auto* survivor = Make("survivor")->AddComponent<Recorder>();
    RunFrames(2);
    EXPECT_FALSE(doomed);
    // Two updates in two frames: the survivor missed none, not even in the frame of the
    // destruction.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "R.Update"), 2);
    EXPECT_TRUE(survivor->isActiveAndEnabled());
}

}  // namespace
