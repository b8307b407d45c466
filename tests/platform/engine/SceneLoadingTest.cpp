#include <gtest/gtest.h>

#include <chrono>
#include <thread>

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
    int awakeSawValue = -1;
    void Awake() override { awakeSawValue = value; }
};

class SceneLoadingTest : public EngineTest {
protected:
    std::thread::id preparedOn;

    void SetUp() override {
        SceneManager::Register(0, {"Garage", nullptr, [](engine::Scene&, std::any&) {
                                       GameObject::Create("garage-root")->AddComponent<Marker>()->value = 7;
                                   }});
        SceneManager::Register(1, {"Drive",
                                   [this] {
                                       preparedOn = std::this_thread::get_id();
                                       return std::any(42);
                                   },
                                   [](engine::Scene&, std::any& content) {
                                       GameObject::Create("drive-root")->AddComponent<Marker>()->value =
                                           std::any_cast<int>(content);
                                   }});
    }
};

TEST_F(SceneLoadingTest, ASyncLoadReplacesTheSceneAtTheEndOfTheFrameAfterFieldsAreSet) {
    Ref<GameObject> old = Make("old");
    SceneManager::LoadScene(0);
    EXPECT_TRUE(old);  // nothing happens mid-frame
    RunFrames(1);
    EXPECT_FALSE(old);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Garage");
    auto* marker = engine::FindObjectOfType<Marker>();
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker->awakeSawValue, 7);
}

TEST_F(SceneLoadingTest, AsyncLoadPreparesOffTheMainThreadAndHoldsAtNinetyPercentUntilAllowed) {
    auto op = SceneManager::LoadSceneAsync(1);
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
    EXPECT_EQ(engine::FindObjectsOfType<Marker>().size(), 2u);
    EXPECT_EQ(GameObject::Find("keeper/screen"), child.get());
}

TEST_F(SceneLoadingTest, LoadingAnUnknownSceneLogsAndLeavesTheSceneAsItWas) {
    Ref<GameObject> old = Make("old");
    engine::LogCapture log;
    auto op = SceneManager::LoadSceneAsync(9);
    SceneManager::LoadScene("Nowhere");
    RunFrames(2);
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
