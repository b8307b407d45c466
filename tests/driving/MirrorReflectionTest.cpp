/*
 * Checks planar reflections at three levels: the reflection matrix on its own, the oblique
 * projection that clips at the mirror, and whole frames with mirrors and cameras placed in a
 * scene. The scene tests set things up, run frames, and then read what the mirror left behind: its
 * map of reflection cameras, its texture, and the renderer's list of passes. A render observer
 * held by the fixture has to exist before the mirror makes anything, so the last test drops it and
 * brings it back.
 */
#include "driving/MirrorReflection.h"

#include <gtest/gtest.h>

#include <optional>

#include "platform/engine/Camera.h"
#include "platform/engine/GL.h"
#include "platform/engine/QualitySettings.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderObserver.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Shader.h"
#include "support/EngineTest.h"

namespace {

using engine::Camera;
using engine::Matrix4x4;
using engine::Vector3;
using engine::Vector4;

// Compares component by component with an absolute tolerance, because the values have been through
// float matrix products and will not match exactly.
void ExpectNear(Vector3 a, Vector3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST(MirrorMathsTest, TheReflectionMatrixMirrorsPointsInItsPlane) {
    struct Case {
        // A plane is a unit normal in xyz and an offset in w, and its points satisfy n·p + w = 0.
        // For {1, 0, 0, 2} a point at x = 1 is 3 away from the plane, so it moves by twice that to
        // 1 - 6 = -5.
        Vector4 plane;
        Vector3 point, mirrored;
    };
    const Case cases[] = {
        {{0, 1, 0, 0}, {1, 2, 3}, {1, -2, 3}},
        {{0, 1, 0, -1}, {0, 3, 0}, {0, -1, 0}},  // the plane y = 1
        {{1, 0, 0, 2}, {1, 5, 5}, {-5, 5, 5}},   // x = -2
    };
    for (const Case& c : cases) {
        const Matrix4x4 m = MirrorReflection::CalculateReflectionMatrix(c.plane);
        ExpectNear(m.MultiplyPoint(c.point), c.mirrored);
        ExpectNear(m.MultiplyPoint(m.MultiplyPoint(c.point)), c.point);  // twice is nothing
    }
}

class MirrorTest : public EngineTest {
protected:
    // A reflection is drawn for whoever looks: these tests look as a window does, but one.
    std::optional<render::RenderObserver> window{std::in_place};
    render::RenderSystem* renderer = nullptr;
    MirrorReflection* mirror = nullptr;
    // The material of the mirror made last. MakeMirror overwrites it, so with two mirrors in a
    // scene it belongs to the second.
    std::shared_ptr<render::Material> surface;

    void SetUp() override { renderer = &render::RenderSystem::Get(); }

    // Builds a thin slab that lies flat when the angles are zero, so its up axis is the mirror's
    // normal. MirrorReflection goes on last, when the mesh, renderer and material it works with
    // are already in place.
    MirrorReflection* MakeMirror(Vector3 at, Vector3 eulerAngles, const std::string& name = "Mirror") {
        engine::GameObject* go = Make(name);
        go->transform()->SetPosition(at);
        go->transform()->SetEulerAngles(eulerAngles);
        go->AddComponent<render::MeshFilter>()->sharedMesh = render::Mesh::CreateBox({2.0f, 0.02f, 2.0f});
        auto* mesh = go->AddComponent<render::MeshRenderer>();
        surface = std::make_shared<render::Material>(render::Shader::Find("FX/MirrorReflection"));
        mesh->SetSharedMaterial(surface);
        return go->AddComponent<MirrorReflection>();
    }
    // `lookAt` is a point in the world, not a direction. It must differ from `at`, or there is no
    // direction to build a rotation from.
    Camera* MakeCamera(Vector3 at, Vector3 lookAt, const std::string& name) {
        engine::GameObject* go = Make(name);
        go->transform()->SetPosition(at);
        go->transform()->SetRotation(engine::Quaternion::LookRotation(lookAt - at));
        return go->AddComponent<Camera>();
    }
};

TEST_F(MirrorTest, TheObliqueProjectionPutsTheNearPlaneOnTheClipPlane) {
    Camera* camera = MakeCamera({0, 0, 0}, {0, 0, 10}, "Eye");
    // A plane 5 m ahead in camera space (which looks down -z), facing the camera... away from it.
    const Vector4 plane{0, 0, -1, -5};
    const Matrix4x4 oblique = camera->CalculateObliqueMatrix(plane);
    // Two of the points lie off the axis, so a matrix that is right at the centre of the view
    // alone would fail. All satisfy the plane: for z = -5, -1 * -5 - 5 = 0.
    for (Vector3 onPlane : {Vector3{0, 0, -5}, Vector3{1, 1, -5}, Vector3{-2, 0.5f, -5}}) {
        const Vector4 clip = oblique * Vector4(onPlane, 1.0f);
        EXPECT_NEAR(clip.z / clip.w, -1.0f, 1e-3f);  // exactly on the near plane
    }
    // At z = -2 the plane equation gives 2 - 5 = -3, the negative side, which has to land below -1
    // after the divide by w.
    const Vector4 before = oblique * Vector4({0, 0, -2}, 1.0f);
    EXPECT_LT(before.z / before.w, -1.0f);  // between the eye and the plane: clipped
}

TEST_F(MirrorTest, AFloorMirrorDrawsTheSceneFromBelowIntoItsTextureWithoutPixelLights) {
    mirror = MakeMirror({0, 0, 0}, {0, 0, 0});
    Camera* eye = MakeCamera({0, 3, -6}, {0, 0, 0}, "Eye");
    engine::GameObject* target = Make("Above");
    target->transform()->SetPosition({0, 2, 2});
    target->AddComponent<render::MeshFilter>()->sharedMesh = render::Mesh::CreateBox();
    target->AddComponent<render::MeshRenderer>();
    // Set to a known nonzero count, so the check after the frame would show it if the mirror left
    // the count lowered.
    engine::QualitySettings::SetPixelLightCount(4);
    RunFrames(1);

    // Asserted rather than expected, because the next line dereferences the first entry of the
    // map.
    ASSERT_EQ(mirror->m_ReflectionCameras.size(), 1u);
    Camera* reflection = mirror->m_ReflectionCameras.begin()->second.get();
    ASSERT_NE(reflection, nullptr);
    // The reflection camera stays disabled, so the single render counted below comes from the
    // mirror asking for it and not from the normal camera loop.
    EXPECT_FALSE(reflection->enabled());
    EXPECT_EQ(reflection->renderCount(), 1u);
    EXPECT_EQ(reflection->targetTexture, mirror->m_ReflectionTexture);
    EXPECT_EQ(surface->GetTexture("_ReflectionTex"), mirror->m_ReflectionTexture);
    EXPECT_EQ(mirror->m_ReflectionTexture->width(), 256);
    EXPECT_EQ(mirror->m_ReflectionTexture->drawCount(), 1u);
    // Bit 4 must be clear in the mask, which keeps objects on layer 4 out of the reflected
    // picture.
    EXPECT_EQ(reflection->cullingMask & (1u << 4), 0u);
    EXPECT_EQ(engine::QualitySettings::pixelLightCount(), 4);  // restored
    EXPECT_FALSE(engine::GL::invertCulling());
    // The transform ends up at the eye's position although the view matrix below is still the
    // mirrored one, so the two must be read separately.
    ExpectNear(reflection->transform()->position(), eye->transform()->position());  // put back
    // The reflection looks from below the floor: its view of the world is the eye's, mirrored.
    const Matrix4x4 expected =
        eye->worldToCameraMatrix() * MirrorReflection::CalculateReflectionMatrix({0, 1, 0, -0.07f});
    // The mirror plane used here is y = 0.07, slightly above the mirror's own position at 0. An
    // eye at height 3 is therefore mirrored to 2 * 0.07 - 3 = -2.86.
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) EXPECT_NEAR(reflection->worldToCameraMatrix()(r, c), expected(r, c), 1e-4f);
    const auto& draws = renderer->draws();
    // The list has one entry per camera pass, not per object: the scene holds two renderers as
    // well, but the entries are the eye's pass and then the reflection nested in it.
    ASSERT_EQ(draws.size(), 2u);
    EXPECT_EQ(draws[0].camera.get(), eye);
    EXPECT_EQ(draws[1].camera.get(), reflection);
    EXPECT_EQ(draws[1].nesting, 1);
}

TEST_F(MirrorTest, TwoCamerasGetTwoReflectionCamerasAndAMirrorInsideAReflectionIsNotDrawnAgain) {
    mirror = MakeMirror({0, 0, 0}, {0, 0, 0}, "Floor");
    // Turned by 180 degrees about x, the ceiling faces down at the floor. The cameras stand at
    // height 3 between the two, the arrangement in which mirrors could reflect one another without
    // end.
    MirrorReflection* ceiling = MakeMirror({0, 6, 0}, {180, 0, 0}, "Ceiling");
    MakeCamera({0, 3, -8}, {0, 0, 0}, "Eye");
    MakeCamera({4, 3, -8}, {0, 0, 0}, "Second");
    RunFrames(1);
    // Reflection cameras are kept per viewing camera, so two eyes leave two entries in the floor's
    // map.
    EXPECT_EQ(mirror->m_ReflectionCameras.size(), 2u);
    for (const auto& draw : renderer->draws()) EXPECT_LE(draw.nesting, 1);
    // Each mirror drew once per eye that saw it, never from inside the other's reflection.
    int reflectionDraws = 0;
    for (const auto& draw : renderer->draws()) reflectionDraws += draw.nesting == 1 ? 1 : 0;
    EXPECT_EQ(reflectionDraws,
              static_cast<int>(mirror->m_ReflectionCameras.size() + ceiling->m_ReflectionCameras.size()));
}

TEST_F(MirrorTest, ANewTextureSizeReplacesTheTextureAndDisablingReleasesEverything) {
    mirror = MakeMirror({0, 0, 0}, {0, 0, 0});
    MakeCamera({0, 3, -6}, {0, 0, 0}, "Eye");
    // Counted before the first frame, since the mirror makes its texture when it first draws. The
    // later checks are relative to this number, so textures that already exist do not matter.
    const int before = render::RenderTexture::liveCount();
    RunFrames(1);
    EXPECT_EQ(render::RenderTexture::liveCount(), before + 1);
    // Kept to compare against, and to ask the old texture itself whether it was released once the
    // mirror has moved on to another.
    auto first = mirror->m_ReflectionTexture;
    RunFrames(1);
    EXPECT_EQ(mirror->m_ReflectionTexture, first);  // kept while the size stays
    // Writing the field is enough: the mirror notices the new size at its next draw and swaps the
    // texture then.
    mirror->m_TextureSize = 512;
    RunFrames(1);
    EXPECT_NE(mirror->m_ReflectionTexture, first);
    EXPECT_EQ(mirror->m_ReflectionTexture->width(), 512);
    EXPECT_FALSE(first->IsCreated());
    EXPECT_EQ(render::RenderTexture::liveCount(), before + 1);

    // The reference is taken while the camera object is alive and turns false once the object is
    // destroyed. No frame runs between disabling and the checks, so the release has to happen
    // within SetEnabled.
    engine::Ref<engine::GameObject> cameraObject = mirror->m_ReflectionCameras.begin()->second->gameObject();
    mirror->SetEnabled(false);
    EXPECT_EQ(mirror->m_ReflectionTexture, nullptr);
    EXPECT_TRUE(mirror->m_ReflectionCameras.empty());
    EXPECT_FALSE(cameraObject);
    EXPECT_EQ(render::RenderTexture::liveCount(), before);
}

// The camera at z = -6 looks towards z = -20 while the mirror stands at z = 50, behind it. Camera
// and texture are made on first use, so neither may exist after two frames.
TEST_F(MirrorTest, AMirrorOutOfSightDrawsNothing) {
    mirror = MakeMirror({0, 0, 50}, {0, 0, 0});
    MakeCamera({0, 3, -6}, {0, 3, -20}, "Eye");  // looking away
    RunFrames(2);
    EXPECT_TRUE(mirror->m_ReflectionCameras.empty());
    EXPECT_EQ(mirror->m_ReflectionTexture, nullptr);
}

// Headless nobody looks at a reflection: no camera is made for it, no texture, no pass, and
// the camera in front does not even cull for the mirror. A window coming draws it at once.
TEST_F(MirrorTest, AReflectionNobodyLooksAtIsNotDrawn) {
    // Dropped before the mirror and camera are made, so no frame runs with an observer present.
    window.reset();
    mirror = MakeMirror({0, 0, 0}, {0, 0, 0});
    MakeCamera({0, 3, -6}, {0, 0, 0}, "Eye");
    RunFrames(2);
    EXPECT_TRUE(mirror->m_ReflectionCameras.empty());
    EXPECT_EQ(mirror->m_ReflectionTexture, nullptr);
    EXPECT_FALSE(mirror->GetComponent<render::MeshRenderer>()->isVisible());

    window.emplace();
    RunFrames(1);
    ASSERT_EQ(mirror->m_ReflectionCameras.size(), 1u);
    // One render after three frames: the two frames without an observer are not made up for.
    EXPECT_EQ(mirror->m_ReflectionCameras.begin()->second->renderCount(), 1u);
    EXPECT_EQ(mirror->m_ReflectionTexture->drawCount(), 1u);
}

}  // namespace
