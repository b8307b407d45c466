#include "driving/CameraMove.h"

#include <gtest/gtest.h>

#include "driving/DragCamera.h"
#include "platform/engine/Camera.h"
#include "platform/input/InputSystem.h"
#include "support/EngineTest.h"

namespace {

using engine::Vector2;
using engine::Vector3;

class CameraMoveTest : public EngineTest {
protected:
    CameraMove* orbit = nullptr;
    engine::GameObject* car = nullptr;
    input::SimulatedInput& input = input::InputSystem::Get().simulated();

    void SetUp() override {
        car = Make("Car");
        car->SetTag("Player");
        car->transform()->SetPosition({10, 0, 5});
        // DragCamera is given no reference to this camera and finds it by this name, so renaming
        // the object breaks the drag switch test.
        engine::GameObject* eye = Make("Camera-4-Orbit");
        eye->AddComponent<engine::Camera>();
        orbit = eye->AddComponent<CameraMove>();
        orbit->canDrag = true;
        RunFor(0.4);  // the start routine takes the player's car after 0.3 s
    }
    // The finger rests for one frame before moving, so each later frame brings a movement of
    // exactly `by`. The position is not held to the screen: 40 frames of 30 carry it from 500 to
    // 1700.
    void Drag(Vector2 by, int frames) {
        input.BeginTouch(0, {500, 300});
        RunFrames(1);
        Vector2 at{500, 300};
        for (int i = 0; i < frames; ++i) {
            at = {at.x + by.x, at.y + by.y};
            input.MoveTouch(0, at);
            RunFrames(1);
        }
        input.EndTouch(0);
        RunFrames(1);
    }
};

TEST_F(CameraMoveTest, OutsideTheGarageItOrbitsThePlayersCarFromTheStartAngle) {
    EXPECT_EQ(orbit->target.get(), car);
    EXPECT_FLOAT_EQ(orbit->x, -15.0f);
    // With the default speed of 5 the camera sits exactly on its orbit: no lag behind the car.
    const Vector3 expected = engine::Quaternion::Euler(orbit->y, orbit->x, 0) * Vector3{0, 0, -orbit->distance} +
                             car->transform()->position();
    const Vector3 at = orbit->transform()->position();
    EXPECT_NEAR(at.x, expected.x, 1e-4f);
    EXPECT_NEAR(at.z, expected.z, 1e-4f);
    car->transform()->SetPosition({50, 0, 50});
    RunFrames(1);
    EXPECT_NEAR(Vector3::Distance(orbit->transform()->position(), car->transform()->position()), orbit->distance,
                1e-3f);
}

TEST_F(CameraMoveTest, ElevationStaysBetweenItsLimitsWhileTheHeadingTurnsFreely) {
    Drag({0, -40}, 30);  // dragging down raises the camera
    EXPECT_FLOAT_EQ(orbit->y, 80.0f);
    // Twice as many frames as the first drag, because this one has to cross the whole range from
    // 80 down to 10.
    Drag({0, 40}, 60);
    EXPECT_FLOAT_EQ(orbit->y, 10.0f);
    const float before = orbit->x;
    Drag({30, 0}, 40);
    // This comes to 4200 degrees, over eleven full turns, so a heading that was clamped or wrapped
    // would fail.
    EXPECT_NEAR(orbit->x - before, 30.0f * 40 * 175.0f * 0.02f, 1.0f);  // far past any limit
}

TEST_F(CameraMoveTest, PinchingOutMovesAwayPinchingInComesNearerAndTheWheelIsClamped) {
    orbit->pinchSpeed = 1.0f;
    orbit->maxDistance = 1.5f;
    // Both fingers move by `step`, so the gap changes by twice that per frame: a step of 2 widens
    // it from 200 to 220 in five frames, and -2 narrows it to 180.
    auto pinch = [&](float step) {
        input.BeginTouch(0, {400, 300});
        input.BeginTouch(1, {600, 300});
        RunFrames(1);
        float a = 400, b = 600;
        for (int i = 0; i < 5; ++i) {
            a -= step;
            b += step;
            input.MoveTouch(0, {a, 300});
            input.MoveTouch(1, {b, 300});
            RunFrames(1);
        }
        input.EndTouch(0);
        input.EndTouch(1);
        RunFrames(1);
    };
    orbit->distance = 1.0f;
    // Matches the gap between the fingers when they land (600 - 400), so putting them down does
    // not itself count as a pinch.
    orbit->lastDist = 200.0f;
    pinch(2.0f);
    EXPECT_GT(orbit->distance, 1.0f);
    const float spread = orbit->distance;
    pinch(-2.0f);
    EXPECT_LT(orbit->distance, spread);

    // Only 0.1 below the maximum, so the scroll overshoots and has to end exactly on 1.5.
    orbit->distance = 1.4f;
    input.Scroll(5.0f);
    RunFrames(2);
    EXPECT_FLOAT_EQ(orbit->distance, 1.5f);
}

TEST_F(CameraMoveTest, TheDragSwitchFindsTheOrbitCameraByNameAndTurnsDraggingOnAndOff) {
    auto* drag = Make("Drag Area")->AddComponent<DragCamera>();
    RunFrames(1);
    ASSERT_EQ(drag->cm.get(), orbit);
    drag->EnableDrag(false);
    const float before = orbit->x;
    Drag({30, 0}, 5);
    EXPECT_FLOAT_EQ(orbit->x, before);
    drag->EnableDrag(true);
    Drag({30, 0}, 5);
    EXPECT_NE(orbit->x, before);
}

TEST(CameraMoveClampTest, AnglesWrapOnceThenClamp) {
    // One turn is added or removed before clamping: -370 becomes -10 and 400 becomes 40, both
    // within range. 5 needs no turn and is raised to the lower limit of 10.
    EXPECT_FLOAT_EQ(CameraMove::ClampAngle(-370.0f, -90.0f, 90.0f), -10.0f);
    EXPECT_FLOAT_EQ(CameraMove::ClampAngle(400.0f, 10.0f, 80.0f), 40.0f);
    EXPECT_FLOAT_EQ(CameraMove::ClampAngle(5.0f, 10.0f, 80.0f), 10.0f);
}

}  // namespace
