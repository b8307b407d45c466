/*
 * Exercises the moving parts of the garage's presentation: a turntable dragged by pointer, a
 * shuttling car, an emblem turning about its own centre, and a camera that switches itself off by
 * scene name. Each test puts one component in a scene, runs frames, and compares the resulting
 * transform or active flag with figures worked out from speeds and limits. The expected turntable
 * slowdown assumes sixty frames a second.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "garage/MenuCamera.h"
#include "garage/MoveMe.h"
#include "garage/ObjectDragRotate.h"
#include "garage/RotateMe.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Find.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "support/EngineTest.h"

namespace {

class PresentationTest : public EngineTest {
protected:
    // The turntable's heading in degrees, 0 to 360.
    static float Heading(engine::Transform* t) { return t->eulerAngles().y; }
    // Headings wrap at 360, so the plain difference can be a full turn out. Going from 2 to 357
    // gives 355, which is brought back to -5.
    static float TurnBetween(float before, float after) {
        float d = after - before;
        while (d > 180.0f) d -= 360.0f;
        while (d < -180.0f) d += 360.0f;
        return d;
    }
};

TEST_F(PresentationTest, ADragTurnsTheTurntableByAtMostTheVelocityLimitPerEvent) {
    engine::LogCapture log;
    auto* table = Make("Turntable")->AddComponent<ObjectDragRotate>();
    table->rotationSpeed = 0.2f;
    ui::PointerEventData drag{.delta = {100.0f, 0.0f}};
    table->OnBeginDrag(drag);
    EXPECT_TRUE(log.Contains("Dragged"));
    const float before = Heading(table->transform());
    table->OnDrag(drag);
    // 100 times the speed 0.2 would be 20, so the limit of 5 applies; the table then turns by the
    // negative of that.
    EXPECT_FLOAT_EQ(table->_rotationVelocity, 5.0f);
    EXPECT_NEAR(TurnBetween(before, Heading(table->transform())), -5.0f, 1e-3f);
    drag.delta = {-10.0f, 0.0f};
    table->OnDrag(drag);
    // -10 times 0.2 is -2, within the limit, so it is taken as it stands.
    EXPECT_FLOAT_EQ(table->_rotationVelocity, -2.0f);
    RunFrames(5);  // no slowing down while the finger is on it
    EXPECT_FLOAT_EQ(table->_rotationVelocity, -2.0f);
}

TEST_F(PresentationTest, AfterAFlingTheTurnSlowsToTheSteadyMinimumUntilATapStopsIt) {
    auto* table = Make("Turntable")->AddComponent<ObjectDragRotate>();
    table->rotationSpeed = 0.2f;
    ui::PointerEventData drag{.delta = {300.0f, 0.0f}};
    table->OnBeginDrag(drag);
    table->OnDrag(drag);
    table->OnEndDrag(drag);
    float last = table->_rotationVelocity;
    RunFrames(1);
    EXPECT_LT(table->_rotationVelocity, last);
    // One frame takes off the share 0.5/60, so 5 becomes about 4.958.
    EXPECT_NEAR(table->_rotationVelocity, 5.0f * (1.0f - 0.5f / 60.0f), 1e-4f);
    RunFor(600.0);
    EXPECT_LE(table->_rotationVelocity, 0.3f);
    // Slowing ends once the velocity is no longer above 0.3. The last step starts just above that
    // and cannot go below 0.3 * (1 - 0.5/60) = 0.2975.
    EXPECT_GT(table->_rotationVelocity, 0.29f);
    const float steady = table->_rotationVelocity;
    float before = Heading(table->transform());
    RunFrames(1);
    EXPECT_NEAR(TurnBetween(before, Heading(table->transform())), -steady, 1e-3f);
    EXPECT_FLOAT_EQ(table->_rotationVelocity, steady);

    table->OnMouseDown();
    before = Heading(table->transform());
    RunFrames(10);
    EXPECT_FLOAT_EQ(Heading(table->transform()), before);
}

TEST_F(PresentationTest, AShuttleFromZTenBacksPastMinus260ThenComesForwardPastZero) {
    engine::GameObject* car = Make("Passing");
    car->transform()->SetPosition({0.0f, 0.0f, 10.0f});
    car->AddComponent<MoveMe>();
    // About 540 frames back at half a unit a frame, then about 520 forward.
    float lowest = 10.0f, highestAfter = -1000.0f;
    bool backedUp = false;
    // The way back and forth takes about 1060 frames, so 1300 leaves room to see it turn round
    // again near zero.
    for (int frame = 0; frame < 1300; ++frame) {
        RunFrames(1);
        const float z = car->transform()->position().z;
        if (frame == 0) {
            EXPECT_LT(z, 10.0f);  // it first moves backwards
        }
        lowest = std::min(lowest, z);
        backedUp = backedUp || z < -260.0f;
        // Counted only after the far end is reached, or the starting position of 10 would be the
        // highest.
        if (backedUp) highestAfter = std::max(highestAfter, z);
    }
    EXPECT_LT(lowest, -260.0f);
    // The turn comes after the limit has been passed, so a small overshoot is allowed here and at
    // zero.
    EXPECT_GT(lowest, -261.5f);
    EXPECT_GT(highestAfter, 0.0f);
    EXPECT_LT(highestAfter, 1.5f);
}

TEST_F(PresentationTest, TheTumblerTurnsRoundTheCentreOfWhatItDraws) {
    engine::GameObject* stand = Make("Stand");
    engine::GameObject* emblem = Make("Emblem", stand->transform());
    emblem->transform()->SetLocalPosition({2.0f, 0.0f, 0.0f});
    emblem->AddComponent<render::MeshFilter>()->sharedMesh = render::Mesh::CreateBox();
    emblem->AddComponent<render::MeshRenderer>();
    auto* tumbler = stand->AddComponent<RotateMe>();
    RunFrames(1);
    // The stand is at the origin and the box is drawn 2 units away, so the centre must come from
    // what is drawn and not from the stand's own position.
    EXPECT_NEAR(tumbler->center_to_ratate.x, 2.0f, 1e-4f);
    RunFor(2.0);
    const engine::Vector3 p = emblem->transform()->position();
    EXPECT_NEAR(p.x, 2.0f, 1e-3f);  // the emblem turns on the spot
    EXPECT_NEAR(p.z, 0.0f, 1e-3f);
    // Without this check a tumbler that never moved would pass the position checks too.
    EXPECT_GT(engine::Quaternion::Angle(stand->transform()->rotation(), engine::Quaternion::identity()), 20.0f);
}

TEST_F(PresentationTest, TheMenuCameraStandsDownInScenesNamedGarageOnly) {
    // The flag says whether the camera stays active. "Garage" may stand anywhere in the name, but
    // the match is case sensitive.
    const std::pair<const char*, bool> scenes[] = {
        {"Garage", false}, {"GarageNight", false}, {"OldGarage", false}, {"Menu", true}, {"garage", true}};
    int index = 10;
    for (const auto& [name, stays] : scenes) {
        engine::SceneManager::Register(index,
                                       {name, nullptr, [](engine::Scene&, std::any&) {
                                            engine::GameObject::Create("Scenery Camera")->AddComponent<MenuCamera>();
                                        }});
        engine::SceneManager::LoadScene(index++);
        RunFrames(2);
        // The search has to include inactive objects, because a camera that has stood down would
        // otherwise not be found.
        auto* found = engine::FindObjectOfType<MenuCamera>(true);
        engine::GameObject* camera = found ? found->gameObject() : nullptr;
        ASSERT_NE(camera, nullptr) << name;
        EXPECT_EQ(camera->activeSelf(), stays) << name;
    }
}

}  // namespace
