/*
 * Checks how bodies move: falling and resting, forces, kinematic pushes, centre of mass,
 * teleports, interpolation and reparented colliders. The fixture turns gravity off before each
 * test, and tests that need a fall switch it on before they step. Most expected numbers follow
 * from the 0.02 s step and from the sizes and masses given in the test. The determinism test
 * stands apart from the fixture, because each of its runs builds an engine of its own.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "PhysicsTestSupport.h"
#include "platform/engine/Transform.h"
#include "platform/engine/VirtualClock.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Physics.h"

using engine::Quaternion;
using engine::Vector3;
using physics::ForceMode;
using physics::RigidBody;

namespace {

class RigidBodyTest : public PhysicsTest {
protected:
    // No gravity: what a body does comes only from what the test gives it.
    void SetUp() override { physics::Physics::SetGravity(Vector3::zero()); }
};

TEST_F(RigidBodyTest, AFallingBodyComesToRestOnTheGroundAndItsTransformFollows) {
    physics::Physics::SetGravity({0, -9.81f, 0});
    Ground();
    RigidBody* ball = Ball("Ball", {0, 5, 0});
    // The 4.5 m drop takes just under 1 s, about 48 steps; the rest of the 150 lets the ball
    // settle.
    Steps(150);
    EXPECT_NEAR(ball->transform()->position().y, 0.5f, 0.03f);
    EXPECT_NEAR(ball->velocity().magnitude(), 0.0f, 0.05f);
    // Without interpolation the transform holds the simulated pose itself, so the two have to be
    // equal and not merely close.
    EXPECT_EQ(ball->transform()->position(), ball->position());
}

TEST_F(RigidBodyTest, BoxesSpheresAndCapsulesRestOnTheirOwnShapes) {
    physics::Physics::SetGravity({0, -9.81f, 0});
    Ground();
    struct Case {
        const char* name;
        float restingHeight;
    };
    // The height is the distance from centre to lowest point: half the edge for the box, the
    // radius for the sphere, half of 2.0 for the standing capsule and its radius of 0.3 for the
    // lying one.
    const Case cases[] = {{"Box", 0.5f}, {"Sphere", 0.4f}, {"Capsule", 1.0f}, {"LyingCapsule", 0.3f}};
    std::vector<RigidBody*> bodies;
    float x = -6.0f;
    for (const Case& c : cases) {
        engine::GameObject* go = Make(c.name);
        // x grows before it is used, so the shapes stand at -3, 0, 3 and 6, too far apart to
        // touch.
        go->transform()->SetPosition({x += 3.0f, 3, 0});
        const std::string name = c.name;
        if (name == "Box") go->AddComponent<physics::BoxCollider>();
        if (name == "Sphere") go->AddComponent<physics::SphereCollider>()->SetRadius(0.4f);
        if (name == "Capsule" || name == "LyingCapsule") {
            auto* capsule = go->AddComponent<physics::CapsuleCollider>();
            capsule->SetRadius(0.3f);
            capsule->SetHeight(2.0f);
            if (name == "LyingCapsule") capsule->SetDirection(physics::CapsuleCollider::Axis::Z);
        }
        auto* body = go->AddComponent<RigidBody>();
        // Keeps the standing capsule from tipping over, which would change its resting height.
        body->SetFreezeRotation(true);
        bodies.push_back(body);
    }
    Steps(150);
    for (size_t i = 0; i < bodies.size(); ++i) {
        EXPECT_NEAR(bodies[i]->position().y, cases[i].restingHeight, 0.03f) << cases[i].name;
        physics::RaycastHit hit;
        // The ray starts 5 above the centre, outside the shape, and goes down. It has to meet the
        // top, at twice the resting height: 2.0 for the standing capsule.
        ASSERT_TRUE(physics::Physics::Raycast(bodies[i]->position() + Vector3{0, 5, 0}, {0, -1, 0}, hit))
            << cases[i].name;
        EXPECT_EQ(hit.rigidbody.get(), bodies[i]) << cases[i].name;
        EXPECT_NEAR(hit.point.y, 2.0f * cases[i].restingHeight, 0.05f) << cases[i].name;
    }
}

struct ForceCase {
    ForceMode mode;
    Vector3 velocityBeforeTheStep;  // impulses act at once
    Vector3 velocityAfterOneStep;
};

// Force gives 10 × 0.02 / 2 = 0.1 and Acceleration leaves the mass out, 10 × 0.02 = 0.2. Impulse
// gives 10 / 2 = 5 and VelocityChange the full 10, neither of them depending on the step length.
TEST_F(RigidBodyTest, EachForceModeChangesTheVelocityByItsOwnRule) {
    // 10 units along x on a 2 kg body, one step of 0.02 s.
    const ForceCase cases[] = {
        {ForceMode::Force, {0, 0, 0}, {0.1f, 0, 0}},
        {ForceMode::Acceleration, {0, 0, 0}, {0.2f, 0, 0}},
        {ForceMode::Impulse, {5, 0, 0}, {5, 0, 0}},
        {ForceMode::VelocityChange, {10, 0, 0}, {10, 0, 0}},
    };
    float z = 0.0f;
    for (const ForceCase& c : cases) {
        RigidBody* body = Ball("Ball", {0, 0, z += 5.0f}, 0.5f, 2.0f);
        body->AddForce({10, 0, 0}, c.mode);
        // Read before any step: Force and Acceleration have to wait for the step, while the other
        // two already show.
        EXPECT_NEAR(body->velocity().x, c.velocityBeforeTheStep.x, 1e-4f) << static_cast<int>(c.mode);
        Steps(1);
        EXPECT_NEAR(body->velocity().x, c.velocityAfterOneStep.x, 1e-4f) << static_cast<int>(c.mode);
        Steps(1);  // a force lasts one step only
        EXPECT_NEAR(body->velocity().x, c.velocityAfterOneStep.x, 1e-4f) << static_cast<int>(c.mode);
        engine::Object::DestroyImmediate(body->gameObject());
    }
}

TEST_F(RigidBodyTest, AKinematicBodyFollowsItsMovesAndPushesDynamicBodiesAside) {
    RigidBody* pusher = Crate("Pusher", {-3, 0, 0});
    pusher->SetKinematic(true);
    RigidBody* ball = Ball("Ball", {0, 0, 0});
    for (int i = 1; i <= 60; ++i) {
        // 0.05 a step is 2.5 m/s. The crate's front face meets the ball at -0.5 when its centre
        // reaches -1, at i = 40, and the last 20 moves push the ball.
        pusher->MovePosition({-3.0f + 0.05f * i, 0, 0});
        Steps(1);
        // Checked after every move, so the crate has to reach its target within the step, even
        // while it is pushing the ball.
        ASSERT_NEAR(pusher->transform()->position().x, -3.0f + 0.05f * i, 1e-5f);
    }
    EXPECT_GT(ball->velocity().x, 1.0f);
    EXPECT_GT(ball->position().x, 0.5f);
    // Nothing pushes a kinematic body back.
    EXPECT_NEAR(pusher->transform()->position().y, 0.0f, 1e-5f);
}

TEST_F(RigidBodyTest, FrozenRotationKeepsAnOffCentreHitFromTurningTheBody) {
    for (bool frozen : {false, true}) {
        RigidBody* body = Crate(frozen ? "Frozen" : "Free", {0, 0, frozen ? 5.0f : -5.0f});
        body->SetFreezeRotation(frozen);
        Steps(1);
        // The impulse along z acts 0.5 to the side of the centre, so a free crate has to spin
        // about y. Both crates weigh 1 kg and gain about 5 m/s along z, which shows that freezing
        // rotation leaves the linear motion alone.
        body->AddForceAtPosition({0, 0, 5}, body->position() + Vector3{0.5f, 0, 0}, ForceMode::Impulse);
        Steps(5);
        EXPECT_GT(body->velocity().z, 4.0f);
        if (frozen)
            EXPECT_LT(body->angularVelocity().magnitude(), 1e-5f);
        else
            EXPECT_GT(body->angularVelocity().magnitude(), 1.0f);
    }
}

TEST_F(RigidBodyTest, TheCentreOfMassFollowsTheCollidersUntilItIsSet) {
    engine::GameObject* root = Make("Body");
    for (auto [x, size] : {std::pair{0.0f, Vector3{1, 1, 1}}, std::pair{3.0f, Vector3{2, 1, 1}}}) {
        engine::GameObject* part = Make("Part", root->transform());
        // The boxes have volumes 1 and 2 and sit at x = 0 and x = 3, so a plain average of the
        // positions would give 1.5 and fail the check below.
        part->transform()->SetLocalPosition({x, 0, 0});
        part->AddComponent<physics::BoxCollider>()->SetSize(size);
    }
    auto* body = root->AddComponent<RigidBody>();
    Steps(1);
    // Weighted by volume: (0 * 1 + 3 * 2) / 3.
    EXPECT_NEAR(body->worldCenterOfMass().x, 2.0f, 1e-4f);

    // From here the value set by hand replaces the one worked out from the colliders.
    body->SetCenterOfMass({0, 0, 0});
    Steps(1);
    EXPECT_NEAR(body->worldCenterOfMass().x, 0.0f, 1e-4f);
    // A push through the centre of mass gives no turn, and since it runs along z, x stays at 0. If
    // the centre were still at 2, the body would spin.
    body->AddForceAtPosition({0, 0, 10}, body->worldCenterOfMass(), ForceMode::Impulse);
    Steps(3);
    EXPECT_LT(body->angularVelocity().magnitude(), 1e-5f);
    EXPECT_NEAR(root->transform()->position().x, 0.0f, 1e-4f);
}

TEST_F(RigidBodyTest, MovingTheTransformTeleportsTheBody) {
    physics::Physics::SetGravity({0, -9.81f, 0});
    Ground();
    RigidBody* ball = Ball("Ball", {0, 0.5f, 0});
    Steps(20);
    ball->transform()->SetPosition({10, 3, -4});
    Steps(1);
    EXPECT_NEAR(ball->position().x, 10.0f, 1e-4f);
    // One step of gravity lowers the ball by about 0.004, so it has to be near its new height of 3
    // and not back on the ground.
    EXPECT_GT(ball->position().y, 2.9f);
    Steps(100);
    // A jump of 10 m within one step must not count as speed: the ball falls straight down from
    // where it was put.
    EXPECT_NEAR(ball->position().x, 10.0f, 1e-3f);
    EXPECT_NEAR(ball->position().y, 0.5f, 0.03f);
}

TEST_F(RigidBodyTest, AnInterpolatedBodyShowsAPoseBetweenItsLastTwoSteps) {
    // Frames of 1/60 s are shorter than the 0.02 s step, so some frames run no step and the shown
    // pose has to move on between steps.
    engine.virtualClock()->SetFrameStep(1.0 / 60.0);
    RigidBody* body = Ball("Ball", {0, 0, 0});
    body->SetInterpolation(RigidBody::Interpolation::Interpolate);
    body->SetVelocity({3, 0, 0});
    const float stepTravel = 3.0f * 0.02f;
    for (int frame = 0; frame < 60; ++frame) {
        RunFrames(1);
        const float shown = body->transform()->position().x;
        const float simulated = body->position().x;
        ASSERT_LE(shown, simulated + 1e-5f) << frame;
        // The shown pose may trail the simulated one by at most one step's travel, 3 × 0.02 =
        // 0.06.
        ASSERT_GE(shown, simulated - stepTravel - 1e-5f) << frame;
    }
    // One second at 3 m/s comes to about 3 m; the margin leaves room for the lag and for a step
    // not yet run.
    EXPECT_GT(body->transform()->position().x, 2.8f);
}

// Runs a small pile-up from scratch and returns where everything ended.
std::vector<Vector3> PileUp() {
    engine::Engine engine;
    engine.virtualClock()->SetFrameStep(0.02);
    engine::GameObject* ground = engine::GameObject::Create("Ground");
    ground->transform()->SetPosition({0, -0.5f, 0});
    ground->AddComponent<physics::BoxCollider>()->SetSize({50, 1, 50});
    std::vector<RigidBody*> bodies;
    for (int i = 0; i < 6; ++i) {
        engine::GameObject* box = engine::GameObject::Create("Box");
        // Each box is shifted by 0.1, raised by 1.01 and turned by 7 degrees against the one
        // below, so it starts 0.01 clear of it. The top one, i = 5, starts at y = 5.55.
        box->transform()->SetPosition({0.1f * i, 0.5f + 1.01f * i, 0});
        box->transform()->SetRotation(Quaternion::Euler(0, 7.0f * i, 0));
        box->AddComponent<physics::BoxCollider>();
        bodies.push_back(box->AddComponent<RigidBody>());
    }
    engine::GameObject* ball = engine::GameObject::Create("Ball");
    ball->transform()->SetPosition({-6, 2, 0});
    ball->AddComponent<physics::SphereCollider>();
    auto* thrown = ball->AddComponent<RigidBody>();
    thrown->SetMass(5.0f);
    thrown->SetVelocity({12, 0, 0});
    // The ball goes in last, so indices 0 to 5 of the result are the boxes from the bottom up.
    bodies.push_back(thrown);
    engine.RunFrames(150);
    std::vector<Vector3> out;
    // Copies plain positions, because the bodies belong to the engine that ends with this
    // function.
    for (RigidBody* b : bodies) out.push_back(b->position());
    return out;
}

TEST(PhysicsDeterminism, TheSameSceneRunTwiceEndsExactlyTheSame) {
    std::vector<Vector3> first = PileUp();
    std::vector<Vector3> second = PileUp();
    // Compares without a tolerance, so any dependence on state left over from the first run, or on
    // an unstable order, shows up here.
    EXPECT_EQ(first, second);
    // The ball did knock the pile over.
    EXPECT_LT(first[5].y, 4.0f);
}

}  // namespace

namespace {

TEST_F(RigidBodyTest, AColliderReparentedUnderABodyRidesWithItAndAMovedPropIsSeen) {
    RigidBody* ball = Ball("Ball", {0, 0, 0});
    engine::GameObject* prop = StaticBox("Prop", {5, 0, 0}, {1, 1, 1});
    Steps(1);
    auto* collider = prop->GetComponent<physics::BoxCollider>();
    // No body stands above the prop yet, so its collider belongs to none.
    ASSERT_EQ(collider->attachedRigidbody(), nullptr);

    prop->transform()->SetParent(ball->transform());
    Steps(1);
    EXPECT_EQ(collider->attachedRigidbody(), ball);

    // A prop that is left alone for many steps and then moved is pushed again.
    engine::GameObject* other = StaticBox("Other", {0, 0, 20}, {1, 1, 1});
    Steps(20);
    other->transform()->SetPosition({0, 0, 40});
    Steps(1);
    physics::RaycastHit hit;
    // The ray starts at z = 30, past the box's old place at 20, and goes away from it, so just the
    // new place can give a hit. The near face lies at 40 - 0.5 = 39.5, hence the distance of 9.5.
    EXPECT_TRUE(physics::Physics::Raycast({0, 0, 30}, {0, 0, 1}, hit, 20.0f));
    EXPECT_NEAR(hit.distance, 9.5f, 1e-3f);
}

}  // namespace
