#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "platform/engine/Camera.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderObserver.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/RenderTexture.h"
#include "support/EngineTest.h"

using engine::Vector3;
using render::MeshRenderer;

namespace {

class RenderSystemTest : public EngineTest {
protected:
    // These tests read the passes as a window does; the last ones take it away.
    std::optional<render::RenderObserver> window{std::in_place};
    void SetUp() override {
        auto owned = std::make_unique<render::RenderSystem>();
        // Takes the raw pointer before ownership moves to the engine, because owned is empty
        // afterwards.
        system = owned.get();
        engine.AddSystem(std::move(owned));
        camera = Make("Main Camera")->AddComponent<engine::Camera>();
        // A fixed aspect makes the sideways limit known: at z = 10 it is 10 × tan 30° × 16/9 ≈
        // 10.26.
        camera->SetAspect(16.0f / 9.0f);
        camera->farClipPlane = 100.0f;
    }
    MeshRenderer* MakeCube(Vector3 position) {
        auto* go = Make("cube");
        go->transform()->SetPosition(position);
        go->AddComponent<render::MeshFilter>()->sharedMesh = render::Mesh::CreateBox();
        return go->AddComponent<MeshRenderer>();
    }
    render::RenderSystem* system = nullptr;
    engine::Camera* camera = nullptr;
};

TEST_F(RenderSystemTest, RenderersInsideTheViewAreVisibleAndOthersNot) {
    struct Case {
        Vector3 position;
        bool visible;
    };
    // The camera sits at the origin looking along +z with a 60° vertical field of view.
    const Case cases[] = {
        {{0, 0, 10}, true},      {{0, 0, -10}, false},    // behind
        {{0, 0, 120}, false},                             // beyond the far plane
        {{0, 0, 0.1f}, true},                             // straddles the near plane
        {{0, 6.2f, 10}, true},   {{0, 7.0f, 10}, false},  // tan 30° × 10 ≈ 5.77 above the axis
        {{17.0f, 0, 10}, false}, {{-10.5f, 0, 10}, true},
    };
    std::vector<MeshRenderer*> cubes;
    for (const Case& c : cases) cubes.push_back(MakeCube(c.position));
    RunFrames(1);
    for (size_t i = 0; i < cubes.size(); ++i)
        EXPECT_EQ(cubes[i]->isVisible(), cases[i].visible) << "cube at " << cases[i].position;
    EXPECT_EQ(system->visibleRenderers(), 4);
}

TEST_F(RenderSystemTest, VisibilityFollowsMovementAndAnyEnabledCamera) {
    MeshRenderer* cube = MakeCube({0, 0, 10});
    RunFrames(1);
    EXPECT_TRUE(cube->isVisible());

    cube->transform()->SetPosition({0, 0, -10});
    RunFrames(1);
    EXPECT_FALSE(cube->isVisible());

    auto* rear = Make("Rear Camera")->AddComponent<engine::Camera>();
    // Half a turn about y makes this camera look along -z, towards the cube that the main camera
    // has behind it.
    rear->transform()->SetEulerAngles({0, 180, 0});
    RunFrames(1);
    EXPECT_TRUE(cube->isVisible());

    rear->SetEnabled(false);
    RunFrames(1);
    EXPECT_FALSE(cube->isVisible());
}

TEST_F(RenderSystemTest, ADisabledOrInactiveRendererIsNotVisible) {
    MeshRenderer* cube = MakeCube({0, 0, 10});
    RunFrames(1);
    ASSERT_TRUE(cube->isVisible());
    cube->SetEnabled(false);
    // Disabling takes effect at once, before another frame has run.
    EXPECT_FALSE(cube->isVisible());
    RunFrames(1);
    EXPECT_FALSE(cube->isVisible());
    // Enabled again, so that the inactive object is the sole reason left to hide it.
    cube->SetEnabled(true);
    cube->gameObject()->SetActive(false);
    RunFrames(1);
    EXPECT_FALSE(cube->isVisible());
}

TEST_F(RenderSystemTest, CountsOnlyFramesThatACameraRendered) {
    RunFrames(3);
    EXPECT_EQ(system->framesRendered(), 3u);
    MeshRenderer* cube = MakeCube({0, 0, 10});
    camera->gameObject()->SetActive(false);
    RunFrames(2);
    // The two frames without an active camera are not counted, and the cube made meanwhile is
    // never marked visible.
    EXPECT_EQ(system->framesRendered(), 3u);
    EXPECT_FALSE(cube->isVisible());
}

// A component that must hear OnWillRenderObject for the game's sake (it keeps score of what the
// camera saw), and one whose call only draws for the picture.
class SeenCounter : public engine::Component {
public:
    void OnWillRenderObject() override { seenBy.push_back(engine::Camera::current()); }
    std::vector<engine::Camera*> seenBy;
};
class PictureOnly : public SeenCounter {
public:
    static constexpr bool kRendersForThePictureOnly = true;
};

// Headless nobody looks: the pass looks only at the objects whose components must hear it, and
// they hear it as before, from the same camera; the rest (isVisible, draws(), the picture-only
// calls) waits for an observer, and then everything is as it always was.
TEST_F(RenderSystemTest, UnobservedOnlyTheObjectsThatMustHearItAreLookedAtAndTheyHearIt) {
    window.reset();
    MeshRenderer* plain = MakeCube({0, 0, 10});
    MeshRenderer* counted = MakeCube({1, 0, 10});
    MeshRenderer* behind = MakeCube({0, 0, -10});
    MeshRenderer* picture = MakeCube({-1, 0, 10});
    auto* counter = counted->gameObject()->AddComponent<SeenCounter>();
    auto* unseen = behind->gameObject()->AddComponent<SeenCounter>();
    auto* drawer = picture->gameObject()->AddComponent<PictureOnly>();
    RunFrames(1);
    EXPECT_EQ(counter->seenBy, std::vector<engine::Camera*>{camera});
    EXPECT_TRUE(counted->isVisible());
    EXPECT_TRUE(unseen->seenBy.empty());
    EXPECT_TRUE(drawer->seenBy.empty()) << "a call for the picture alone waits for someone to look";
    EXPECT_FALSE(plain->isVisible());
    EXPECT_FALSE(picture->isVisible());
    EXPECT_TRUE(system->draws().empty());

    window.emplace();
    RunFrames(1);
    EXPECT_EQ(counter->seenBy.size(), 2u);
    EXPECT_TRUE(unseen->seenBy.empty());
    EXPECT_EQ(drawer->seenBy, std::vector<engine::Camera*>{camera});
    EXPECT_TRUE(plain->isVisible());
    EXPECT_TRUE(picture->isVisible());
    ASSERT_EQ(system->draws().size(), 1u);
    EXPECT_EQ(system->draws()[0].renderers, 3);
}

// Someone who reads one render texture (not the whole picture) gets the whole pass of the
// cameras that draw into it, and only of those.
TEST_F(RenderSystemTest, AReadTextureGetsTheWholePassOfTheCamerasDrawingIntoIt) {
    window.reset();
    MeshRenderer* cube = MakeCube({0, 0, 10});
    auto* intoTexture = Make("Texture Camera")->AddComponent<engine::Camera>();
    auto texture = std::make_shared<render::RenderTexture>(64, 64, 16);
    intoTexture->targetTexture = texture;
    RunFrames(1);
    EXPECT_EQ(texture->drawCount(), 0u);
    EXPECT_FALSE(cube->isVisible());

    const render::RenderObserver reader(texture);
    RunFrames(1);
    EXPECT_EQ(texture->drawCount(), 1u);
    EXPECT_TRUE(cube->isVisible());
    ASSERT_EQ(system->draws().size(), 1u);
    EXPECT_EQ(system->draws()[0].camera.get(), intoTexture);
}

}  // namespace
