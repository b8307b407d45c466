#include <gtest/gtest.h>

#include "core/TavriSingleton.h"
#include "platform/engine/AwakeBatch.h"
#include "platform/engine/Find.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "support/EngineTest.h"

namespace {

class MusicBox : public TavriSingleton<MusicBox> {
public:
    int starts = 0;
    void Start() override { ++starts; }
};

class TavriSingletonTest : public EngineTest {
protected:
    void SetUp() override {
        // Scene 0 carries its own copy, as a scene file would.
        engine::SceneManager::Register(0, {"Menu", nullptr, [](engine::Scene&, std::any&) {
                                               engine::GameObject::Create("MusicBox")->AddComponent<MusicBox>();
                                           }});
        engine::SceneManager::Register(1, {"Drive", nullptr, [](engine::Scene&, std::any&) {}});
    }
};

TEST_F(TavriSingletonTest, InstanceCreatesANamedObjectWhenNoneExistsAndReturnsItAfterwards) {
    MusicBox* first = MusicBox::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->gameObject()->name(), "MusicBox");
    EXPECT_EQ(MusicBox::Instance(), first);
    EXPECT_EQ(first->gameObject()->scene(), &engine.persistentScene());
}

TEST_F(TavriSingletonTest, ReopeningASceneLeavesExactlyOneInstanceTheFirstOne) {
    engine::SceneManager::LoadScene(0);
    RunFrames(1);
    MusicBox* first = MusicBox::Instance();
    for (int i = 0; i < 3; ++i) {
        engine::SceneManager::LoadScene(1);
        RunFrames(1);
        engine::SceneManager::LoadScene(0);
        RunFrames(1);
    }
    RunFrames(1);
    auto all = engine::FindObjectsOfType<MusicBox>(true);
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0], first);
    EXPECT_EQ(MusicBox::Instance(), first);
    EXPECT_EQ(first->starts, 1);  // the copies were gone before they could start
}

TEST_F(TavriSingletonTest, AComponentFoundByTheAccessorBeforeItsAwakeIsNotDestroyedByIt) {
    engine::GameObject* holder = engine::GameObject::Create("holder");
    holder->SetActive(false);
    MusicBox* box = holder->AddComponent<MusicBox>();
    box->SetEnabled(true);
    // Found while inactive? The accessor only looks at active objects, so activate first and
    // ask before the engine gets to Awake it (inside an awake batch).
    {
        engine::AwakeBatch batch;
        holder->SetActive(true);
        EXPECT_EQ(MusicBox::Instance(), box);
    }
    RunFrames(2);
    EXPECT_EQ(MusicBox::Instance(), box);
    EXPECT_EQ(engine::FindObjectsOfType<MusicBox>().size(), 1u);
}

}  // namespace
