/*
 * Checks a prop that has no rigid body until a car hits it, then gains one, is pushed along the
 * car's heading and disappears about five seconds later. The first test lets physics produce the
 * hit, while the others also call OnCollisionEnter with hand-made collisions to control who hits
 * and from where. The number of rigid bodies on the prop is the sign that it has broken.
 */
#include <gtest/gtest.h>

#include "CrashTestSupport.h"
#include "driving/BreakableObjects.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Time.h"
#include "platform/physics/Collision.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/SphereCollider.h"

using engine::Vector3;

namespace {

class BreakableObjectsTest : public CrashTest {
protected:
    engine::GameObject* Prop(Vector3 at) {
        engine::GameObject* prop = Make("Cone");
        prop->transform()->SetPosition(at);
        prop->AddComponent<physics::BoxCollider>()->SetSize({0.6f, 1, 0.6f});
        prop->AddComponent<BreakableObjects>();
        return prop;
    }
    // Counting the bodies, rather than asking whether one exists, also reveals a second body added
    // by a repeated hit.
    static size_t Bodies(const engine::GameObject* go) { return go->GetComponents<physics::RigidBody>().size(); }
    // A hit by `car` as the prop hears it: the car's shell touched it.
    static physics::Collision HitBy(vehicle::CarController* car) {
        // The touched object is the "Body" child while the rigid body is the car's own, so the
        // prop has to recognise a car from a hit on one of its parts.
        physics::Collision hit;
        hit.rigidbody = car->rigidbody();
        hit.collider = car->transform()->Find("Body")->gameObject()->GetComponent<physics::Collider>();
        hit.gameObject = car->transform()->Find("Body")->gameObject();
        return hit;
    }
};

TEST_F(BreakableObjectsTest, ACarKnocksThePropFlyingAndItIsGoneFiveSecondsLater) {
    vehicle::CarController* car = Car();
    // The Ref turns false once the prop is destroyed, which lets the last check ask about it; a
    // raw pointer would dangle.
    engine::Ref<engine::GameObject> prop = Prop({0, 0.5f, 12});
    RunFor(1);
    car->rigidbody()->SetVelocity({0, 0, 40 / 3.6f});
    vehicle::DriveInput::Player().throttle = 0.3f;
    // Stopping on the first frame that shows a body puts hitAt within a frame of the break, which
    // the timing below relies on.
    ASSERT_TRUE(engine.RunUntil([&] { return Bodies(prop.get()) > 0; }, 3));
    const float hitAt = engine::Time::time();
    vehicle::DriveInput::Player().Release();

    physics::RigidBody* body = prop->GetComponent<physics::RigidBody>();
    EXPECT_FLOAT_EQ(body->mass(), 50.0f);
    RunFor(0.1);
    EXPECT_EQ(Bodies(prop.get()), 1u);
    // Well ahead of the car that hit it.
    EXPECT_GT(body->velocity().z, car->rigidbody()->velocity().z + 3.0f);

    // Time already spent since the hit is taken off, so this stops at 4.8 s, with the prop still
    // there. Another 0.4 s reaches 5.2 s, so the two checks bracket the five-second lifetime.
    RunFor(4.8 - (engine::Time::time() - hitAt));
    EXPECT_TRUE(prop);
    RunFor(0.4);
    EXPECT_FALSE(prop);
}

TEST_F(BreakableObjectsTest, OnePushAlongTheHittersHeadingAndNoneWhileItFlies) {
    vehicle::CarController* first = Car({.name = "First"}, {-20, 0.4f, 0});
    vehicle::CarController* second = Car({.name = "Second"}, {20, 0.4f, 0});
    // With the cars at right angles, the first push shows only in z and a wrongly accepted second
    // one would show in x.
    second->transform()->SetRotation(engine::Quaternion::Euler(0, 90, 0));  // heading +x
    // High above the road, so nothing but the push moves it sideways.
    engine::Ref<engine::GameObject> prop = Prop({0, 100, 0});
    auto* breakable = prop->GetComponent<BreakableObjects>();
    RunFrames(1);

    breakable->OnCollisionEnter(HitBy(first));
    // The push becomes velocity only when a physics step runs, so it is read after a frame.
    RunFrames(1);
    ASSERT_EQ(Bodies(prop.get()), 1u);
    physics::RigidBody* body = prop->GetComponent<physics::RigidBody>();
    // 20000 N on 50 kg for one 0.02 s step.
    EXPECT_NEAR(body->velocity().z, 8.0f, 0.05f);
    EXPECT_NEAR(body->velocity().x, 0.0f, 1e-3f);

    breakable->OnCollisionEnter(HitBy(second));
    RunFrames(3);
    EXPECT_EQ(Bodies(prop.get()), 1u);
    EXPECT_NEAR(body->velocity().z, 8.0f, 0.05f);
    EXPECT_NEAR(body->velocity().x, 0.0f, 1e-3f);
}

TEST_F(BreakableObjectsTest, OnlyACarItselfBreaksIt) {
    engine::GameObject* prop = Prop({0, 0.5f, 0});
    // A ball rolling into it is no car.
    engine::GameObject* ball = Make("Ball");
    ball->transform()->SetPosition({0, 0.5f, -3});
    ball->AddComponent<physics::SphereCollider>()->SetRadius(0.4f);
    auto* ballBody = ball->AddComponent<physics::RigidBody>();
    ballBody->SetMass(20);
    ballBody->SetVelocity({0, 0, 10});
    RunFor(1);
    EXPECT_LT(ballBody->velocity().z, 5.0f);  // it did hit
    EXPECT_EQ(Bodies(prop), 0u);

    // Nor does something that merely rides on a car without being one.
    vehicle::CarController* car = Car({}, {30, 0.4f, 0});
    // The box has no controller, collider or body of its own; being a child of the car is its only
    // tie to it.
    engine::GameObject* roofBox = Make("RoofBox", car->transform());
    physics::Collision hit;
    hit.gameObject = roofBox;
    prop->GetComponent<BreakableObjects>()->OnCollisionEnter(hit);
    EXPECT_EQ(Bodies(prop), 0u);
}

}  // namespace
