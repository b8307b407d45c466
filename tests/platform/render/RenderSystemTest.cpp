/*
 * Checks which renderers count as visible after a frame, given cameras and cubes placed in a
 * running engine. Each test places objects, runs frames so that the render system works out
 * visibility, then reads the flags on the renderers or the totals on the system. Moves and new
 * cameras therefore need another frame before they show.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/engine/Camera.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSystem.h"
#include "support/EngineTest.h"

using engine::Vector3;
using render::MeshRenderer;

namespace {

class RenderSystemTest : public EngineTest {
protected:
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
        {{0, 0, 10}, true},     {{0, 0, -10}, false},   // behind
        {{0, 0, 120}, false},                           // beyond the far plane
        {{0, 0, 0.1f}, true},                           // straddles the near plane
        {{0, 6.2f, 10}, true},  {{0, 7.0f, 10}, false},  // tan 30° × 10 ≈ 5.77 above the axis
        {{17.0f, 0, 10}, false}, {{-10.5f, 0, 10}, true},
    };
    std::vector<MeshRenderer*> cubes;
    // Cubes are made in the order of the cases, so one index serves both lists below. The cubes at
    // y = 6.2 and x = -10.5 have their centres outside the view and count as visible because part
    // of each reaches in.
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

}  // namespace
