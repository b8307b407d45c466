#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Find.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "support/EngineTest.h"

using engine::GameObject;
using engine::Ref;
using engine::SceneManager;

namespace {

class Marker : public engine::Component {
public:
    int value = 0;
    // Tells three outcomes apart: -1 if Awake never ran, 0 if it ran before the value was set, and
    // the scene's value if it ran afterwards.
    int awakeSawValue = -1;
    void Awake() override { awakeSawValue = value; }
};

class SceneLoadingTest : public EngineTest {
protected:
    // Written by the preparation step on the thread that runs it, so the test reads it only after
    // progress shows that step to be over.
    std::thread::id preparedOn;

    void SetUp() override {
        SceneManager::Register(0, {"Garage", nullptr, [](engine::Scene&, std::any&) {
                                       GameObject::Create("garage-root")->AddComponent<Marker>()->value = 7;
                                   }});
        SceneManager::Register(1, {"Drive",
                                   [this] {
                                       preparedOn = std::this_thread::get_id();
                                       // Must hold exactly an int: the build step's any_cast<int>
                                       // throws for another type.
                                       return std::any(42);
                                   },
                                   [](engine::Scene&, std::any& content) {
                                       GameObject::Create("drive-root")->AddComponent<Marker>()->value =
                                           std::any_cast<int>(content);
                                   }});
    }
};

TEST_F(SceneLoadingTest, ASyncLoadReplacesTheSceneAtTheEndOfTheFrameAfterFieldsAreSet) {
    // A Ref turns false once its object is destroyed, so it can still be tested after the load.
    Ref<GameObject> old = Make("old");
    SceneManager::LoadScene(0);
    EXPECT_TRUE(old);  // nothing happens mid-frame
    RunFrames(1);
    EXPECT_FALSE(old);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Garage");
    auto* marker = engine::FindObjectOfType<Marker>();
    ASSERT_NE(marker, nullptr);
    // The build step assigns the value only after AddComponent has returned, so seeing 7 means
    // that Awake was held back until then.
    EXPECT_EQ(marker->awakeSawValue, 7);
}

TEST_F(SceneLoadingTest, AsyncLoadPreparesOffTheMainThreadAndHoldsAtNinetyPercentUntilAllowed) {
    auto op = SceneManager::LoadSceneAsync(1);
    // Set before a frame runs, so that the scene cannot activate as soon as it is prepared.
    op->allowSceneActivation = false;
    // The preparation runs on a real thread while frames run on the virtual clock: wait in real
    // time, frame by frame.
    ASSERT_TRUE(RunFramesUntil([&] { return op->progress() >= 0.9f; }));
    RunFrames(10);
    EXPECT_FLOAT_EQ(op->progress(), 0.9f);
    EXPECT_FALSE(op->isDone());
    EXPECT_NE(preparedOn, std::this_thread::get_id());
    EXPECT_EQ(engine::FindObjectOfType<Marker>(), nullptr);

    op->allowSceneActivation = true;
    RunFrames(1);
    EXPECT_TRUE(op->isDone());
    EXPECT_FLOAT_EQ(op->progress(), 1.0f);
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex(), 1);
    ASSERT_NE(engine::FindObjectOfType<Marker>(), nullptr);
    EXPECT_EQ(engine::FindObjectOfType<Marker>()->value, 42);
}

class Counter : public engine::Component {
public:
    int updates = 0;
    void Update() override { ++updates; }
};

// A scene in three steps, each adding one marked object: its build is spread over frames.
engine::SceneDefinition InSteps(int* stepsRun) {
    return {.name = "Steps", .steps = [stepsRun](std::any&) {
                engine::SceneSteps steps;
                for (int i = 0; i < 3; ++i)
                    steps.push_back([stepsRun, i] {
                        ++*stepsRun;
                        GameObject::Create("step-" + std::to_string(i))->AddComponent<Marker>()->value = i;
                    });
                return steps;
            }};
}

// In lockstep one step a frame, each counted in the progress, while the old scene plays on and
// the new one stays out of sight: nothing of it wakes or is found before its activation.
TEST_F(SceneLoadingTest, AnAsyncLoadBuildsItsStepsOneAFrameBesideTheSceneThatPlaysOn) {
    int stepsRun = 0;
    SceneManager::Register(2, InSteps(&stepsRun));
    Ref<GameObject> old = Make("old");
    auto* counter = old->AddComponent<Counter>();
    RunFrames(1);
    auto op = SceneManager::LoadSceneAsync(2);
    op->allowSceneActivation = false;
    std::vector<float> progress;
    for (int frame = 0; frame < 4; ++frame) {
        const int updates = counter->updates;
        RunFrames(1);
        EXPECT_EQ(counter->updates, updates + 1) << "the old scene plays on";
        EXPECT_EQ(engine::FindObjectOfType<Marker>(), nullptr);
        EXPECT_EQ(SceneManager::GetActiveScene().name(), "Untitled");
        progress.push_back(op->progress());
    }
    EXPECT_EQ(stepsRun, 3);
    const float expected[] = {0.45f, 0.675f, 0.9f, 0.9f};  // the preparation and each step a quarter of 0.9
    for (size_t i = 0; i < progress.size(); ++i) EXPECT_NEAR(progress[i], expected[i], 1e-6f) << "frame " << i;
    EXPECT_FALSE(op->isDone());

    op->allowSceneActivation = true;
    RunFrames(1);
    EXPECT_TRUE(op->isDone());
    EXPECT_FALSE(old);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Steps");
    const auto markers = engine::FindObjectsOfType<Marker>();
    ASSERT_EQ(markers.size(), 3u);
    for (const Marker* m : markers) EXPECT_EQ(m->awakeSawValue, m->value) << "woken once the whole scene was built";
}

// The front end's share: a step counts, and the next is built, only once the front end has
// prepared what the steps made so far; it sees the new scene as it stands.
TEST_F(SceneLoadingTest, EachStepWaitsForTheFrontEndToPrepareWhatItMade) {
    int stepsRun = 0;
    SceneManager::Register(2, InSteps(&stepsRun));
    std::vector<size_t> objectsSeen;
    bool ready = true;
    SceneManager::SetPreparer([&](engine::Scene& scene, double) {
        objectsSeen.push_back(scene.rootCount());
        return ready = !ready;  // every other call: done, the first not
    });
    auto op = SceneManager::LoadSceneAsync(2);
    RunFrames(6);
    EXPECT_EQ(objectsSeen, (std::vector<size_t>{1, 1, 2, 2, 3, 3}));
    EXPECT_TRUE(op->isDone());
    SceneManager::SetPreparer(nullptr);
}

// Outside lockstep the steps share out a frame's time: quick ones go together, and one that
// takes longer than the share leaves the rest for the next frame.
TEST(FreeRunningSceneLoadingTest, QuickStepsShareAFrameAndASlowOneLeavesTheRestForTheNext) {
    engine::Engine engine;
    int built = 0;
    SceneManager::Register(
        2, {.name = "Steps", .steps = [&built](std::any&) {
                return engine::SceneSteps{
                    [&built] { ++built; }, [&built] { ++built; },
                    [&built] {
                        ++built;
                        std::this_thread::sleep_for(std::chrono::duration<double>(2 * SceneManager::kFrameShare));
                    },
                    [&built] { ++built; }};
            }});
    auto op = SceneManager::LoadSceneAsync(2);
    engine.RunFrames(1);
    EXPECT_EQ(built, 3);
    EXPECT_FALSE(op->isDone());
    engine.RunFrames(1);
    EXPECT_EQ(built, 4);
    EXPECT_TRUE(op->isDone());
}

TEST_F(SceneLoadingTest, PersistentObjectsSurviveLoadsWithTheirChildren) {
    GameObject* keeper = Make("keeper");
    Ref<GameObject> child = Make("screen", keeper->transform());
    child->AddComponent<Marker>();
    engine::Engine::DontDestroyOnLoad(child.get());  // a child pins its whole root
    SceneManager::LoadScene(0);
    RunFrames(1);
    SceneManager::LoadScene(1);
    RunFrames(2);
    EXPECT_TRUE(child);
    // One marker sits on the kept child and one in Drive. Garage's marker went with its scene; a
    // third here would mean it had survived.
    EXPECT_EQ(engine::FindObjectsOfType<Marker>().size(), 2u);
    EXPECT_EQ(GameObject::Find("keeper/screen"), child.get());
}

TEST_F(SceneLoadingTest, LoadingAnUnknownSceneLogsAndLeavesTheSceneAsItWas) {
    Ref<GameObject> old = Make("old");
    engine::LogCapture log;
    auto op = SceneManager::LoadSceneAsync(9);
    SceneManager::LoadScene("Nowhere");
    RunFrames(2);
    // A failed load still gives an operation that finishes, with an error text, so code waiting
    // for isDone does not wait forever.
    EXPECT_TRUE(op->isDone());
    EXPECT_FALSE(op->error().empty());
    EXPECT_TRUE(old);
    EXPECT_TRUE(log.Contains("Nowhere"));
}

TEST_F(SceneLoadingTest, FindSearchesActiveObjectsUnlessAskedForInactiveOnes) {
    GameObject* hidden = Make("hidden");
    hidden->AddComponent<Marker>()->value = 1;
    hidden->SetActive(false);
    Make("shown")->AddComponent<Marker>()->value = 2;
    EXPECT_EQ(engine::FindObjectOfType<Marker>()->value, 2);
    // With inactive objects included, the hidden one is found, which was made first and holds 1.
    EXPECT_EQ(engine::FindObjectOfType<Marker>(true)->value, 1);
    EXPECT_EQ(GameObject::Find("hidden"), nullptr);
    hidden->SetTag("Player");
    EXPECT_EQ(GameObject::FindWithTag("Player"), nullptr);
    hidden->SetActive(true);
    EXPECT_EQ(GameObject::FindWithTag("Player"), hidden);
}

}  // namespace

// A lockstep run takes a preparation up on the frame after its start, however slow the machine
// is, and logs its lines there: the load ends on the same frame in every run.
TEST(LockstepSceneLoadingTest, APreparationIsTakenUpOnTheNextFrameWaitedForAndLoggedThere) {
    engine::Engine engine(engine::Engine::Options{.clock = nullptr, .lockstep = true});
    std::thread::id loggedOn;
    const int sink = engine::Debug::AddSink([&](engine::LogType, std::string_view line) {
        if (line == "reading the drive's content") loggedOn = std::this_thread::get_id();
    });
    SceneManager::Register(1, {"Drive",
                               [] {
                                   engine::Debug::Log("reading the drive's content");
                                   std::this_thread::sleep_for(std::chrono::milliseconds(50));
                                   return std::any(42);
                               },
                               [](engine::Scene&, std::any& content) {
                                   GameObject::Create("drive-root")->AddComponent<Marker>()->value =
                                       std::any_cast<int>(content);
                               }});
    auto op = SceneManager::LoadSceneAsync(1);
    engine.RunFrames(1);
    EXPECT_TRUE(op->isDone());
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Drive");
    EXPECT_EQ(loggedOn, std::this_thread::get_id());
    engine::Debug::RemoveSink(sink);
}
