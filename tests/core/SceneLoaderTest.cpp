#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "core/LevelLoader.h"
#include "core/MainUtility.h"
#include "core/PrefsStore.h"
#include "core/TAVRIPLUGINS/LevelLoader.h"
#include "platform/engine/AwakeBatch.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Find.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Screen.h"
#include "platform/prefs/MemoryStorage.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/Image.h"
#include "support/EngineTest.h"

using engine::GameObject;
using engine::SceneManager;

namespace {

// Scene 0 holds a loader with its loading screen as a child, as the garage does.
void BuildMenuScene(engine::Scene&, std::any&) {
    GameObject* loaderObject = GameObject::Create("SceneLoader");
    auto* loader = loaderObject->AddComponent<TAVRIPLUGINS::LevelLoader>();
    GameObject* body = GameObject::Create("LoadingScreen", loaderObject->transform());
    // Hidden from the start, so a visible body later on is the work of LoadLevel.
    body->SetActive(false);
    loader->loaderBody = body;
    loader->progressImage = GameObject::Create("Progress", body->transform())->AddComponent<ui::Image>();
}

class SceneLoaderTest : public EngineTest {
protected:
    // One fill amount per frame run while waiting, which lets a test look at the highest value
    // reached.
    std::vector<float> progressSeen;

    void SetUp() override {
        prefs::PlayerPrefs::Install(std::make_shared<prefs::MemoryStorage>());
        SceneManager::Register(0, {"Menu", nullptr, BuildMenuScene});
        SceneManager::Register(1, {"Drive", [] { return std::any(); },
                                   [](engine::Scene&, std::any&) { GameObject::Create("drive-root"); }});
        SceneManager::LoadScene(0);
        RunFrames(1);
    }

    TAVRIPLUGINS::LevelLoader* Loader() { return TAVRIPLUGINS::LevelLoader::Manager.get(); }

    // Runs frames until scene `index` is active, recording the progress image on the way.
    bool RunUntilScene(int index) {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        // An active scene is not enough: the loading screen may close later, so the wait covers
        // both. The loader is used unchecked here and must therefore live through the load.
        while (SceneManager::GetActiveScene().buildIndex() != index || Loader()->loaderBody->activeSelf()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            RunFrames(1);
            if (Loader() && Loader()->progressImage) progressSeen.push_back(Loader()->progressImage->fillAmount());
            // A short pause leaves work outside the frame loop some real time; without it the loop
            // would spin through frames until the deadline.
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        return true;
    }
};

TEST_F(SceneLoaderTest, ShowsTheLoadingScreenHoldsAtNinetyPercentThenActivatesAndHides) {
    Loader()->LoadLevel(1);
    EXPECT_TRUE(Loader()->loaderBody->activeSelf());
    ASSERT_TRUE(RunUntilScene(1));
    EXPECT_FALSE(Loader()->loaderBody->activeSelf());
    ASSERT_FALSE(progressSeen.empty());
    // The bar stops at 0.9 and never shows a full 1.0 before the screen is hidden.
    EXPECT_FLOAT_EQ(*std::max_element(progressSeen.begin(), progressSeen.end()), 0.9f);
    EXPECT_NE(GameObject::Find("drive-root"), nullptr);
}

TEST_F(SceneLoaderTest, ReturningToTheMenuKeepsOneLoaderTheFirstOne) {
    TAVRIPLUGINS::LevelLoader* first = Loader();
    Loader()->LoadLevel(1);
    ASSERT_TRUE(RunUntilScene(1));
    Loader()->LoadLevel("Menu");
    EXPECT_EQ(Loader()->sceneName, "Menu");
    ASSERT_TRUE(RunUntilScene(0));
    // Going back to scene 0 builds a second loader; this extra frame lets the surplus one go
    // before the loaders are counted.
    RunFrames(1);
    EXPECT_EQ(engine::FindObjectsOfType<TAVRIPLUGINS::LevelLoader>(true).size(), 1u);
    EXPECT_EQ(Loader(), first);
}

TEST_F(SceneLoaderTest, LevelRootSelectorShowsTheStoredRootOrTheLast) {
    struct Case {
        int stored;
        int shown;
    } cases[] = {{0, 0}, {2, 2}, {3, 2}, {7, 2}, {-1, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        PrefsStore::SetInt("LevelID", c.stored);
        GameObject* holder = Make("levels");
        auto* selector = holder->AddComponent<LevelLoader>();
        for (int i = 0; i < 3; ++i)
            selector->Levels.emplace_back(Make("level" + std::to_string(i), holder->transform()));
        RunFrames(1);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(selector->Levels[i]->activeSelf(), i == c.shown) << "root " << i;
        engine::Object::DestroyImmediate(holder);
    }
}

// The camera keeps the screen's shape: 16:9 at the game's own 1280 × 720, 1024 × 600 here.
TEST_F(SceneLoaderTest, MainUtilityAsksForTheScreenAndACameraOfItsShape) {
    GameObject* cam = Make("Main Camera");
    cam->SetTag("MainCamera");
    {
        engine::AwakeBatch batch;
        cam->AddComponent<engine::Camera>();
        auto* utility = cam->AddComponent<MainUtility>();
        utility->xx = 1024;
        utility->yy = 600;
    }
    EXPECT_EQ(engine::Screen::width(), 1024);
    EXPECT_EQ(engine::Screen::height(), 600);
    EXPECT_TRUE(engine::Screen::fullScreen());
    EXPECT_FLOAT_EQ(engine::Camera::main()->aspect(), 1024.0f / 600.0f);
}

}  // namespace
