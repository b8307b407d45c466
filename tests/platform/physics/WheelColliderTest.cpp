/*
 * Puts a four-wheeled cart on the ground and checks how its wheels carry, drive, brake, grip and
 * steer it. The fixture steps the simulation until the cart has settled, so a test starts from
 * rest. A test then changes torque, steering or body velocity, steps again and compares the body's
 * motion with what the wheels report. The wheels are held in creation order, and the tests rely on
 * that order when they pick one by index.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "PhysicsTestSupport.h"
#include "platform/engine/Mathf.h"
#include "platform/engine/Transform.h"
#include "platform/physics/WheelCollider.h"

using engine::GameObject;
using engine::Vector3;
using physics::RigidBody;
using physics::WheelCollider;
using physics::WheelHit;

namespace {

// A 1000 kg cart on four wheels, without the vehicle package: the wheels alone hold it up.
class WheelColliderTest : public PhysicsTest {
protected:
    static constexpr float kMass = 1000.0f;
    static constexpr float kSpring = 30000.0f;
    GameObject* ground = nullptr;
    RigidBody* cart = nullptr;
    std::vector<WheelCollider*> wheels;

    void SetUp() override {
        ground = Ground();
        GameObject* root = Make("Cart");
        root->transform()->SetPosition({0, 1.0f, 0});
        GameObject* shell = Make("Shell", root->transform());
        shell->transform()->SetLocalPosition({0, 0.4f, 0});
        shell->AddComponent<physics::BoxCollider>()->SetSize({1.6f, 0.5f, 3.6f});
        // x is the outer loop and z the inner one, so the order is left front, left rear, right
        // front, right rear. Indices 0 and 2 are therefore the front pair.
        for (float x : {-0.75f, 0.75f})
            for (float z : {1.3f, -1.3f}) {
                GameObject* go = Make("Wheel", root->transform());
                go->transform()->SetLocalPosition({x, 0, z});
                auto* w = go->AddComponent<WheelCollider>();
                w->radius = 0.3f;
                w->suspensionDistance = 0.3f;
                w->suspensionSpring = {kSpring, 4000.0f};
                wheels.push_back(w);
            }
        cart = root->AddComponent<RigidBody>();
        cart->SetMass(kMass);
        cart->SetCenterOfMass({0, 0.1f, 0});
        Steps(150);  // settle
    }
    void SetAll(float motor, float brake) {
        for (WheelCollider* w : wheels) {
            w->motorTorque = motor;
            w->brakeTorque = brake;
        }
    }
};

TEST_F(WheelColliderTest, TheSuspensionCarriesTheBodyAtTheSpringsRestCompression) {
    // 1000 * 9.81 / 4 is 2452.5 N on each wheel, and divided by 30000 that is a travel of about
    // 0.082 m.
    const float travel = kMass * 9.81f / 4.0f / kSpring;  // each spring carries a quarter
    for (WheelCollider* w : wheels) {
        ASSERT_TRUE(w->isGrounded());
        EXPECT_EQ(w->attachedRigidbody(), cart);
        // Compression is a fraction of the suspension distance: 0.082 / 0.3 is about 0.27.
        EXPECT_NEAR(w->compression(), travel / 0.3f, 0.03f);
        WheelHit hit;
        ASSERT_TRUE(w->GetGroundHit(hit));
        EXPECT_EQ(hit.collider->gameObject(), ground);
        EXPECT_NEAR(hit.normal.y, 1.0f, 1e-4f);
        EXPECT_NEAR(hit.force, kMass * 9.81f / 4.0f, 60.0f);
        Vector3 at;
        engine::Quaternion turned;
        w->GetWorldPose(at, turned);
        EXPECT_NEAR(at.y, 0.3f, 0.01f);  // the wheel's centre sits a radius above the ground
    }
    // With the springs fully extended the root would sit at suspension distance plus radius, 0.3 +
    // 0.3 = 0.6; the travel lowers it to about 0.518.
    EXPECT_NEAR(cart->position().y, 0.6f - travel, 0.01f);
    EXPECT_LT(cart->velocity().magnitude(), 0.01f);
}

TEST_F(WheelColliderTest, MotorTorqueDrivesTheCartAndTheWheelsRollWithIt) {
    SetAll(300.0f, 0.0f);
    Steps(100);
    const float speed = cart->velocity().z;
    EXPECT_GT(speed, 3.0f);
    EXPECT_NEAR(cart->velocity().x, 0.0f, 0.05f);
    for (WheelCollider* w : wheels) {
        // Rolling, not spinning: the tyre's surface moves with the ground.
        EXPECT_NEAR(w->rpm(), speed / 0.3f * 60.0f / (2.0f * engine::Mathf::PI), 3.0f);
        WheelHit hit;
        ASSERT_TRUE(w->GetGroundHit(hit));
        EXPECT_NEAR(hit.forwardSlip, 0.0f, 0.02f);
    }
    SetAll(0.0f, 1500.0f);
    Steps(150);
    EXPECT_LT(cart->velocity().magnitude(), 0.05f);
}

TEST_F(WheelColliderTest, GripHoldsTheCartAgainstSlidingSidewaysAndTheSlipShowsIt) {
    // The wheels roll along z, so a velocity along x is pure side slip. One step is enough to
    // measure it before grip has stopped the cart.
    cart->SetVelocity({6, 0, 0});
    Steps(1);
    WheelHit hit;
    ASSERT_TRUE(wheels[0]->GetGroundHit(hit));
    EXPECT_GT(std::fabs(hit.sidewaysSlip), 0.5f);
    Steps(100);
    EXPECT_LT(std::fabs(cart->velocity().x), 0.05f);
    ASSERT_TRUE(wheels[0]->GetGroundHit(hit));
    EXPECT_LT(std::fabs(hit.sidewaysSlip), 0.07f);
}

TEST_F(WheelColliderTest, SteeredWheelsTurnTheCartAndAWheelOffTheGroundSpinsFreely) {
    wheels[0]->steerAngle = wheels[2]->steerAngle = 20.0f;  // the front pair
    SetAll(200.0f, 0.0f);
    // DeltaAngle below compares the headings across the wrap at 360 degrees: from 350 to 15 counts
    // as 25, not -335.
    const float heading = cart->rotation().eulerAngles().y;
    Steps(150);
    EXPECT_GT(engine::Mathf::DeltaAngle(heading, cart->rotation().eulerAngles().y), 20.0f);  // to the right

    cart->SetKinematic(true);
    cart->transform()->SetPosition({0, 5, 0});
    cart->SetKinematic(false);
    // Without gravity the cart stays near height 5, far beyond the 0.6 that suspension and radius
    // can reach.
    cart->SetUseGravity(false);
    Steps(2);
    EXPECT_FALSE(wheels[2]->isGrounded());
    // The 200 of motor torque is still set. With no ground to push against it can only speed up
    // the wheel, so the rpm must climb.
    const float before = wheels[2]->rpm();
    Steps(10);
    EXPECT_GT(wheels[2]->rpm(), before + 10.0f);
}

}  // namespace
