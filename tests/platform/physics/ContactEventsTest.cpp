/*
 * Checks which contact and trigger calls components receive, in what order and with what data.
 * Recorder components append one line for each call to a shared journal; a test sets up a scene,
 * runs fixed steps, then takes the journal and compares it with the lines it expects. Because Take
 * empties the journal, each comparison covers just the steps since the one before. An object
 * without a recorder leaves no lines, so the expected lists depend on who was given one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "PhysicsTestSupport.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Collision.h"
#include "platform/physics/CollisionListener.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/TriggerListener.h"

using engine::GameObject;
using engine::Vector3;
using physics::Collider;
using physics::Collision;
using physics::RigidBody;

namespace {

// Shared by all recorders, so that it shows the order of calls between different objects and not
// just within one.
std::vector<std::string> journal;

// Writes every contact call it gets as "<own object>: <call> <other object>".
class ContactRecorder : public engine::Component, public physics::ICollisionListener, public physics::ITriggerListener {
public:
    // Holds copies, so a test can look at the contacts and impulses after the steps are over.
    std::vector<Collision> enters;
    void OnCollisionEnter(const Collision& c) override {
        Note("enter", c.gameObject->name());
        enters.push_back(c);
    }
    void OnCollisionExit(const Collision& c) override { Note("exit", c.gameObject->name()); }
    void OnTriggerEnter(Collider& other) override { Note("trigger enter", other.gameObject()->name()); }
    void OnTriggerExit(Collider& other) override { Note("trigger exit", other.gameObject()->name()); }

private:
    // The names are turned into text during the call, so a line stays valid even if either object
    // is destroyed later.
    void Note(const std::string& what, const std::string& other) {
        journal.push_back(name() + ": " + what + " " + other);
    }
};

using Lines = std::vector<std::string>;

class ContactEventsTest : public PhysicsTest {
protected:
    // The journal outlives a single test, so lines left by an earlier one have to go first.
    void SetUp() override { journal.clear(); }
    // Swapping with an empty list hands over the lines and clears the journal in one go.
    Lines Take() {
        Lines out;
        out.swap(journal);
        return out;
    }
    // Returns the component it was given, so a call can wrap Ball(...) and still yield the body.
    template <class T>
    static T* Listen(T* c) {
        c->gameObject()->template AddComponent<ContactRecorder>();
        return c;
    }
    static ContactRecorder* RecorderOf(GameObject* go) { return go->GetComponent<ContactRecorder>(); }
};

TEST_F(ContactEventsTest, ASolidContactIsReportedOnceWhenItBeginsAndOnceWhenItEnds) {
    GameObject* ground = Ground();
    ground->AddComponent<ContactRecorder>();
    RigidBody* ball = Listen(Ball("Ball", {0, 1.5f, 0}));
    Steps(150);  // lands and rests
    // The collider made first (the ground's) hears first.
    EXPECT_EQ(Take(), (Lines{"Ground: enter Ball", "Ball: enter Ground"}));

    // Lifts the ball clear of the ground. One step is enough for the exit, and the second fall
    // then has to give a new enter.
    ball->transform()->SetPosition({0, 6, 0});
    Steps(1);
    EXPECT_EQ(Take(), (Lines{"Ground: exit Ball", "Ball: exit Ground"}));
    Steps(150);
    EXPECT_EQ(Take(), (Lines{"Ground: enter Ball", "Ball: enter Ground"}));
}

TEST_F(ContactEventsTest, AnEnterCarriesTheOtherSideTheContactsAndTheImpact) {
    GameObject* ground = Ground();
    ground->AddComponent<ContactRecorder>();
    // The centre starts at 5.5 and stops at the radius, 0.5, hence the 5 m. The mass of 2 lets the
    // impulse check tell momentum from plain speed.
    RigidBody* ball = Listen(Ball("Ball", {0, 5.5f, 0}, 0.5f, 2.0f));  // falls 5 m
    Steps(120);
    // From v² = 2gh: √(2 × 9.81 × 5) is about 9.9 m/s, which the ball reaches after about 1 s,
    // well within the 120 steps.
    const float impactSpeed = std::sqrt(2.0f * 9.81f * 5.0f);

    ASSERT_EQ(RecorderOf(ball->gameObject())->enters.size(), 1u);
    const Collision& hit = RecorderOf(ball->gameObject())->enters[0];
    EXPECT_EQ(hit.gameObject.get(), ground);
    EXPECT_EQ(hit.collider.get(), ground->GetComponent<Collider>());
    // The ground has a collider but no body, so the ball's side sees no rigidbody.
    EXPECT_FALSE(hit.rigidbody);
    ASSERT_GE(hit.contactCount(), 1);
    EXPECT_NEAR(hit.contacts[0].normal.y, 1.0f, 1e-3f);  // pushes the ball up
    EXPECT_NEAR(hit.contacts[0].point.y, 0.0f, 0.1f);
    EXPECT_EQ(hit.contacts[0].thisCollider.get(), ball->gameObject()->GetComponent<Collider>());
    EXPECT_NEAR(hit.relativeVelocity.y, impactSpeed, 0.3f);  // the ground's velocity minus the ball's
    // Stopping 2 kg at 9.9 m/s takes about 19.8 N·s; the check allows 15 percent either way.
    EXPECT_NEAR(hit.impulse.y, 2.0f * impactSpeed, 0.15f * 2.0f * impactSpeed);

    // The ground gets the same contact seen from its side: normal, relative velocity and impulse
    // all change sign.
    ASSERT_EQ(RecorderOf(ground)->enters.size(), 1u);
    const Collision& seen = RecorderOf(ground)->enters[0];
    EXPECT_EQ(seen.rigidbody.get(), ball);
    EXPECT_NEAR(seen.contacts[0].normal.y, -1.0f, 1e-3f);
    EXPECT_NEAR(seen.relativeVelocity.y, -impactSpeed, 0.3f);
    EXPECT_NEAR(seen.impulse.y, -hit.impulse.y, 1e-3f);
}

// The shell has the collider and the car has the body, and both have to hear of the landing. The
// lines are sorted because the order between these two is not what is tested. The ground has no
// recorder and adds nothing.
TEST_F(ContactEventsTest, CallsReachTheBodysObjectWhenTheColliderHangsBelowIt) {
    Ground();
    GameObject* car = Make("Car");
    car->transform()->SetPosition({0, 2, 0});
    car->AddComponent<ContactRecorder>();
    GameObject* shell = Make("Shell", car->transform());
    shell->AddComponent<physics::BoxCollider>()->SetSize({2, 1, 4});
    shell->AddComponent<ContactRecorder>();
    car->AddComponent<RigidBody>();
    Steps(100);
    Lines lines = Take();
    std::sort(lines.begin(), lines.end());
    EXPECT_EQ(lines, (Lines{"Car: enter Ground", "Shell: enter Ground"}));
    EXPECT_EQ(shell->GetComponent<Collider>()->attachedRigidbody(), car->GetComponent<RigidBody>());
}

TEST_F(ContactEventsTest, TheEventsOfAStepComeInTheOrderOfTheCollidersIds) {
    // Created in one order, placed in another, landing in the same step; the ground comes last.
    std::vector<RigidBody*> balls;
    // The names follow the order of creation, Ball0 at x = 4 and Ball1 at x = -8, so sorting by
    // position would give a different journal. All fall from the same height and so land together.
    for (float x : {4.0f, -8.0f, 0.0f, 8.0f, -4.0f})
        balls.push_back(Listen(Ball("Ball" + std::to_string(balls.size()), {x, 2, 0})));
    Ground()->AddComponent<ContactRecorder>();
    Steps(60);
    Lines expected;
    // Each ball was made before the ground, so within a pair the ball's line comes first.
    for (RigidBody* b : balls) {
        expected.push_back(b->name() + ": enter Ground");
        expected.push_back("Ground: enter " + b->name());
    }
    EXPECT_EQ(Take(), expected);
}

TEST_F(ContactEventsTest, ManyPairsBeginningInOneStepAreEachReportedOnce) {
    // More pairs at once than the contact index first has room for.
    std::vector<RigidBody*> balls;
    // 6 × 8 = 48 balls, 2 m apart with a radius of 0.5, so they touch the ground but not each
    // other. Just the ground records, which gives one line for each pair.
    for (int row = 0; row < 6; ++row)
        for (int column = 0; column < 8; ++column)
            balls.push_back(
                Ball("Ball" + std::to_string(balls.size()), {column * 2.0f - 7.0f, 1.0f, row * 2.0f - 5.0f}));
    Ground()->AddComponent<ContactRecorder>();
    Steps(80);
    Lines lines = Take();
    EXPECT_EQ(lines.size(), balls.size());
    for (RigidBody* b : balls) EXPECT_EQ(std::count(lines.begin(), lines.end(), "Ground: enter " + b->name()), 1);
    EXPECT_EQ(physics::PhysicsWorld::Get().touchingPairs(), balls.size());
    Steps(20);
    EXPECT_TRUE(Take().empty());  // resting, nothing new begins
}

// Destroys whatever it hits and puts a new floor under itself, from inside the contact call.
class Demolisher : public engine::Component, public physics::ICollisionListener {
public:
    int hits = 0;
    void OnCollisionEnter(const Collision& c) override {
        // The ball also lands on the new floor. That hit is counted, but without this return it
        // would destroy the floor as well.
        if (++hits > 1) return;
        DestroyImmediate(c.gameObject.get());
        GameObject* floor = GameObject::Create("NewFloor");
        // The box is 1 high, so its top lies at -2.5 and a ball of radius 0.5 comes to rest at -2.
        floor->transform()->SetPosition({0, -3, 0});
        floor->AddComponent<physics::BoxCollider>()->SetSize({20, 1, 20});
        floor->AddComponent<ContactRecorder>();
    }
};

TEST_F(ContactEventsTest, CollidersDestroyedOrCreatedDuringTheCallsTakeEffectSafely) {
    // The ball is made first, so it hears first, and the ground goes before its own call.
    RigidBody* ball = Ball("Ball", {0, 1, 0});
    ball->gameObject()->AddComponent<Demolisher>();
    Ground()->AddComponent<ContactRecorder>();
    Steps(150);
    // The ball fell onto the floor made in the call.
    EXPECT_EQ(Take(), (Lines{"NewFloor: enter Ball"}));
    // One hit on the old ground and one on the new floor. The ball has no recorder, which is why
    // the journal holds just the floor's line.
    EXPECT_EQ(ball->gameObject()->GetComponent<Demolisher>()->hits, 2);
    EXPECT_NEAR(ball->position().y, -2.0f, 0.05f);
}

TEST_F(ContactEventsTest, ATriggerReportsEachColliderOnceOnEntryAndOnExitAndPushesNothing) {
    Ground();
    // The zone spans y from 2 to 4, between the ball's start at 6 and the ground, so the ball
    // falls right through it.
    GameObject* zone = StaticBox("Zone", {0, 3, 0}, {4, 2, 4});
    zone->GetComponent<Collider>()->SetTrigger(true);
    zone->AddComponent<ContactRecorder>();
    RigidBody* ball = Listen(Ball("Ball", {0, 6, 0}, 0.25f));
    Steps(150);
    EXPECT_EQ(Take(), (Lines{"Zone: trigger enter Ball", "Ball: trigger enter Zone", "Zone: trigger exit Ball",
                             "Ball: trigger exit Zone", "Ball: enter Ground"}));
    EXPECT_NEAR(ball->position().y, 0.25f, 0.03f);
}

TEST_F(ContactEventsTest, AKinematicBodyMovedIntoATriggerIsReported) {
    GameObject* zone = StaticBox("Zone", {0, 0, 0}, {2, 2, 2});
    zone->GetComponent<Collider>()->SetTrigger(true);
    zone->AddComponent<ContactRecorder>();
    RigidBody* probe = Ball("Probe", {-5, 0, 0});
    probe->SetKinematic(true);
    Steps(2);
    // Enters by a jump of the transform and leaves below through MovePosition, so both ways of
    // moving a kinematic body are covered.
    probe->transform()->SetPosition({0, 0, 0});
    Steps(2);
    EXPECT_EQ(Take(), (Lines{"Zone: trigger enter Probe"}));
    probe->MovePosition({5, 0, 0});
    Steps(2);
    EXPECT_EQ(Take(), (Lines{"Zone: trigger exit Probe"}));
}

TEST_F(ContactEventsTest, StaticCollidersAndTriggersNeverReportEachOther) {
    GameObject* zone = StaticBox("Zone", {0, 0, 0}, {2, 2, 2});
    zone->GetComponent<Collider>()->SetTrigger(true);
    zone->AddComponent<ContactRecorder>();
    // The wall and the floor both reach into the zone, so the silence is not for want of overlap:
    // none of the three has a body.
    StaticBox("Wall", {0.5f, 0, 0}, {1, 1, 1})->AddComponent<ContactRecorder>();
    StaticBox("Floor", {0, -1, 0}, {5, 1, 5})->AddComponent<ContactRecorder>();
    Steps(10);
    EXPECT_TRUE(Take().empty());
}

TEST_F(ContactEventsTest, LayersThatIgnoreEachOtherPassThrough) {
    GameObject* ground = Ground();
    ground->SetLayer(9);
    ground->AddComponent<ContactRecorder>();
    RigidBody* ghost = Listen(Ball("Ghost", {0, 2, 0}));
    ghost->gameObject()->SetLayer(8);
    RigidBody* solid = Listen(Ball("Solid", {3, 2, 0}));
    // Set as (8, 9) and read back as (9, 8), because the rule holds for the pair in either order.
    physics::Physics::IgnoreLayerCollision(8, 9);
    EXPECT_TRUE(physics::Physics::GetIgnoreLayerCollision(9, 8));
    Steps(60);
    // In 60 steps, 1.2 s, a free fall covers about 7 m, so an unhindered ghost is far below the
    // ground by now.
    EXPECT_LT(ghost->position().y, -2.0f);
    EXPECT_NEAR(solid->position().y, 0.5f, 0.03f);
    EXPECT_EQ(Take(), (Lines{"Ground: enter Solid", "Solid: enter Ground"}));
}

}  // namespace
