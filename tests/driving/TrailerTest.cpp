/*
 * Couples a two-wheeled trailer to a test car and checks how the pair behaves while driving, in
 * use and after the car is gone. The fixture builds the trailer while it is inactive, gives it
 * wheels, wheel models and a hinge to the car's rigid body, then activates it and simulates one
 * second, so each test starts from a settled pair. The tests then drive the car, switch the
 * trailer's use on and off, or destroy the car, and read the result from the hinge, the colliders
 * and the models.
 */
#include "driving/Trailer.h"

#include <gtest/gtest.h>

#include "driving/CrashTestSupport.h"
#include "platform/legacy/FlashingLight.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/HingeJoint.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/WheelCollider.h"

namespace {

using engine::Vector3;

class TrailerTest : public CrashTest {
protected:
    vehicle::CarController* car = nullptr;
    Trailer* trailer = nullptr;
    physics::HingeJoint* hitch = nullptr;

    // A two-wheeled trailer 3.5 m behind the car, hitched to its back.
    void SetUp() override {
        car = Car();
        engine::GameObject* go = Make("Trailer");
        // Kept inactive until the wheel lists and the hinge are filled, so the trailer comes up
        // complete.
        go->SetActive(false);
        go->transform()->SetPosition({0, 0.6f, -3.5f});
        go->AddComponent<physics::BoxCollider>()->SetSize({1.6f, 0.6f, 2.4f});
        auto* body = go->AddComponent<physics::RigidBody>();
        body->SetMass(300.0f);
        trailer = go->AddComponent<Trailer>();
        for (float side : {-0.8f, 0.8f}) {
            engine::GameObject* w = Make("Wheel", go->transform());
            w->transform()->SetLocalPosition({side, -0.1f, 0.0f});
            auto* wheel = w->AddComponent<physics::WheelCollider>();
            trailer->Wheel_Colliders.emplace_back(wheel);
            engine::GameObject* model = Make("Model", go->transform());
            trailer->Wheel_Transforms.emplace_back(model);
        }
        go->AddComponent<legacy::FlashingLight>();
        hitch = go->AddComponent<physics::HingeJoint>();
        hitch->connectedBody = car->rigidbody();
        // With the trailer's origin at z = -3.5, the anchor lies at world z = -1.9.
        hitch->anchor = {0, 0, 1.6f};  // the trailer's nose, at the car's tail
        go->SetActive(true);
        RunFor(1.0);
    }
    Vector3 Hitch() const { return trailer->transform()->TransformPoint(hitch->anchor); }
};

TEST_F(TrailerTest, AHitchedTrailerFollowsTheCarAndItsWheelModelsFollowTheWheels) {
    ASSERT_TRUE(hitch->connected());
    const Vector3 carStart = car->transform()->position();
    // Measured after the settling second, so the later check compares against the real coupled
    // position and not the nominal one.
    const Vector3 offset = Hitch() - carStart;
    vehicle::DriveInput::Player().throttle = 0.6f;
    RunFor(6.0);
    vehicle::DriveInput::Player().Release();
    const Vector3 carEnd = car->transform()->position();
    // Without real travel the distance check below would also pass for a car that never moved.
    ASSERT_GT(carEnd.z - carStart.z, 10.0f);
    // The nose stays at the car's tail: it has come along the whole way.
    EXPECT_LT(Vector3::Distance(Hitch() - carEnd, offset), 0.3f);
    Vector3 wheel;
    engine::Quaternion turn;
    trailer->Wheel_Colliders[0]->GetWorldPose(wheel, turn);
    EXPECT_LT(Vector3::Distance(trailer->Wheel_Transforms[0]->transform()->position(), wheel), 1e-4f);
}

TEST_F(TrailerTest, InUseItsLightsBlinkItsWheelsRollAndItCollidesWithTheCar) {
    EXPECT_FALSE(hitch->enableCollision);
    trailer->SetActive(true);
    EXPECT_TRUE(trailer->GetComponent<legacy::FlashingLight>()->isActive);
    EXPECT_TRUE(hitch->enableCollision);
    RunFrames(3);
    EXPECT_TRUE(hitch->connected());  // made again with the new setting
    // A wheel in the air is expected to carry no torque, so the expected value is chosen for each
    // wheel.
    for (const auto& wheel : trailer->Wheel_Colliders)
        EXPECT_EQ(wheel->motorTorque, wheel->isGrounded() ? Trailer::kRollingTorque : 0.0f);
    trailer->SetActive(false);
    EXPECT_FALSE(hitch->enableCollision);
}

TEST_F(TrailerTest, DestroyingTheCarUnhitchesTheTrailerSafely) {
    engine::Object::DestroyImmediate(car->gameObject());
    // Gives the physics time to step with the connected body gone before the hinge is read.
    RunFor(0.5);
    EXPECT_FALSE(hitch->connected());
    EXPECT_TRUE(trailer->rigid);
}

}  // namespace
