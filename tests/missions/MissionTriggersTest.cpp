/*
 * Moves cars and a pedestrian into trigger zones and checks who sets each trigger off, how often,
 * and what happens to the mission or the car. Bodies are placed directly instead of being driven,
 * then a few frames run so that physics can report the entry. They start outside the zones, since
 * a trigger answers to entering. The last tests go further: a jump to a mission's start point, and
 * a whole checkpoint course driven in order.
 */
#include <gtest/gtest.h>

#include <string>

#include "MissionsFixture.h"
#include "missions/CheckPoints.h"
#include "missions/DeadTrigger.h"
#include "missions/MissionPointerTrigger.h"
#include "missions/MissionsDeadArea.h"
#include "missions/OnObjectTrigger.h"
#include "platform/engine/VirtualClock.h"
#include "platform/physics/RigidBody.h"
#include "platform/vehicle/CarBuilder.h"
#include "platform/vehicle/CarController.h"
#include "platform/vehicle/VehicleSceneManager.h"

using engine::GameObject;
using engine::Vector3;
using physics::RigidBody;

namespace {

// Cars and a prop on flat ground, one physics step per frame, and trigger zones to move them into.
class MissionTriggersTest : public MissionsFixture {
protected:
    MissionTriggersTest() {
        engine.virtualClock()->SetFrameStep(0.02);
        GameObject* ground = Make("Ground");
        // The box is one unit thick, so centring it at -0.5 puts its top at height 0, where cars
        // and props stand.
        ground->transform()->SetPosition({0, -0.5f, 0});
        ground->AddComponent<physics::BoxCollider>()->SetSize({2000, 1, 2000});
    }

    GameObject* Zone(const std::string& name, Vector3 at) {
        GameObject* go = Make(name);
        go->transform()->SetPosition(at);
        auto* box = go->AddComponent<physics::BoxCollider>();
        // A trigger box reports what enters it without pushing it back, so bodies can be placed
        // inside. This one reaches four units from its centre to each side.
        box->SetTrigger(true);
        box->SetSize({8, 4, 8});
        return go;
    }
    vehicle::CarController* Car(const std::string& name, Vector3 at, bool ai = false) {
        GameObject* go = vehicle::CarBuilder::Build(vehicle::CarDefinition{.name = name, .ai = ai});
        go->transform()->SetPosition(at);
        return go->GetComponent<vehicle::CarController>();
    }
    RigidBody* Prop(Vector3 at) {
        GameObject* go = Make("Pedestrian");
        go->transform()->SetPosition(at);
        go->AddComponent<physics::BoxCollider>()->SetSize({0.5f, 1.8f, 0.5f});
        // It has a body and a collider like a car but no CarController, so a trigger that ignores
        // it must be looking for a car and not just for movement.
        return go->AddComponent<RigidBody>();
    }
    // Puts a body at a point (inside a zone, or out of all of them) and lets physics see it.
    void MoveTo(RigidBody* body, Vector3 at) {
        body->SetPosition(at);
        // Without this a body would keep its earlier speed and could drift out of the zone during
        // the three frames.
        body->SetVelocity(Vector3::zero());
        RunFrames(3);
    }
    static Vector3 Inside(GameObject* zone) { return zone->transform()->position() + Vector3{0, 0.5f, 0}; }
};

}  // namespace

TEST_F(MissionTriggersTest, AnObjectTriggerTellsThePlayersCarFromAiCarsAndIgnoresTheRest) {
    GameObject* zone = Zone("Finish", {0, 1, 0});
    auto* trigger = zone->AddComponent<OnObjectTrigger>();
    int player = 0, ai = 0;
    trigger->OnPlayerEnter.AddListener([&] { ++player; });
    trigger->OnAiEnter.AddListener([&] { ++ai; });
    vehicle::CarController* car = Car("Player", {40, 0.4f, 0});
    vehicle::CarController* rival = Car("Rival", {-40, 0.4f, 0}, true);
    RigidBody* pedestrian = Prop({0, 0.9f, 40});
    RunFrames(5);

    MoveTo(pedestrian, Inside(zone));
    EXPECT_EQ(player + ai, 0);
    // The offsets of 2 and -2 keep the two cars beside the pedestrian, who is still in the middle,
    // and well within the zone's reach of 4. Bodies placed on the same spot would push each other
    // away.
    MoveTo(car->rigidbody(), Inside(zone) + Vector3{2, 0, 0});
    EXPECT_EQ(player, 1);
    EXPECT_EQ(ai, 0);
    MoveTo(rival->rigidbody(), Inside(zone) + Vector3{-2, 0, 0});
    EXPECT_EQ(player, 1);
    EXPECT_EQ(ai, 1);
    // Every entry counts.
    MoveTo(car->rigidbody(), {40, 0.4f, 0});
    // The car had to leave first, because staying inside is not a new entry. Coming back raises
    // the count to 2.
    MoveTo(car->rigidbody(), Inside(zone) + Vector3{2, 0, 0});
    EXPECT_EQ(player, 2);
}

TEST_F(MissionTriggersTest, ADeadTriggerReportsOnlyTheFirstCar) {
    GameObject* zone = Zone("Cliff", {0, 1, 0});
    auto* trigger = zone->AddComponent<DeadTrigger>();
    int dead = 0;
    trigger->OnDead.AddListener([&] { ++dead; });
    vehicle::CarController* car = Car("Player", {40, 0.4f, 0});
    vehicle::CarController* rival = Car("Rival", {-40, 0.4f, 0}, true);
    RigidBody* pedestrian = Prop({0, 0.9f, 40});
    RunFrames(5);
    MoveTo(pedestrian, Inside(zone));
    EXPECT_EQ(dead, 0);
    EXPECT_FALSE(trigger->isDead);
    // An AI car comes first here, so the trigger does not ask who is driving. From then on isDead
    // is set, and the player's entry below adds nothing.
    MoveTo(rival->rigidbody(), Inside(zone));
    EXPECT_EQ(dead, 1);
    EXPECT_TRUE(trigger->isDead);
    MoveTo(car->rigidbody(), Inside(zone) + Vector3{2, 0, 0});
    EXPECT_EQ(dead, 1);
}

TEST_F(MissionTriggersTest, ADeadAreaPutsThePlayerBackOnTheStartPointOnceAtRest) {
    Mission& m = AddMission(Types::Race);
    m.StartPoint->transform()->SetPositionAndRotation({200, 0.4f, 200}, engine::Quaternion::Euler(0, 90, 0));
    GameObject* zone = Zone("Water", {0, 1, 0});
    auto* area = zone->AddComponent<MissionsDeadArea>();
    vehicle::CarController* car = Car("Player", {40, 0.4f, 0});
    vehicle::CarController* rival = Car("Rival", {-40, 0.4f, 0}, true);
    RunFrames(5);
    // The area sends the car to the start point of the mission under way, so one has to be started
    // before the car goes in.
    AcceptAndStart();

    // MoveTo is not used because it clears the velocity. The car has to arrive at speed 15 so that
    // being at rest afterwards proves the area stopped it.
    car->rigidbody()->SetPosition(Inside(zone));
    car->rigidbody()->SetVelocity({0, 0, 15});
    RunFrames(1);
    RunFrames(1);
    EXPECT_TRUE(area->isDead);
    EXPECT_LT(Vector3::Distance(car->transform()->position(), {200, 0.4f, 200}), 0.5f);
    EXPECT_LT(car->rigidbody()->velocity().magnitude(), 0.5f);
    EXPECT_LT(engine::Quaternion::Angle(car->transform()->rotation(), engine::Quaternion::Euler(0, 90, 0)), 2.0f);

    // Once fired it ignores every car, the player's again too.
    MoveTo(car->rigidbody(), {40, 0.4f, 0});
    MoveTo(rival->rigidbody(), Inside(zone));
    MoveTo(car->rigidbody(), Inside(zone) + Vector3{2, 0, 0});
    // The zone is about 280 units from the start point, so a distance above 50 means the car was
    // left where it was put.
    EXPECT_GT(Vector3::Distance(car->transform()->position(), {200, 0.4f, 200}), 50.0f);
}

TEST_F(MissionTriggersTest, AMeetingPointShowsTheDetailsWhenACarArrives) {
    AddMission(Types::Police);
    manager->StartFollow();
    // StartFollow chooses the point, so LastPoint can only be read after it. The zone and trigger
    // are then added to that same object.
    GameObject* point = manager->LastPoint.get();
    point->AddComponent<physics::BoxCollider>()->SetTrigger(true);
    point->GetComponent<physics::BoxCollider>()->SetSize({8, 4, 8});
    point->AddComponent<MissionPointerTrigger>();
    vehicle::CarController* car = Car("Player", {-300, 0.4f, -300});
    RigidBody* pedestrian = Prop({300, 0.9f, 300});
    RunFrames(5);
    MoveTo(pedestrian, point->transform()->position() + Vector3{0, 0.9f, 0});
    EXPECT_FALSE(details->activeSelf());
    // Two units off the centre, because the pedestrian is still standing there.
    MoveTo(car->rigidbody(), point->transform()->position() + Vector3{0, 0.4f, 2});
    EXPECT_TRUE(details->activeSelf());
    EXPECT_FALSE(point->activeSelf());
}

TEST_F(MissionTriggersTest, AQuickJumpPutsThePlayersCarOnTheStartPointAndStartsAtOnce) {
    Mission& m = AddMission(Types::Police);
    m.QuickJumpToStartPoint = true;
    m.isTimeBased = true;
    m.timeInSeconds = 90;
    m.StartPoint->transform()->SetPositionAndRotation({-150, 0.4f, 60}, engine::Quaternion::Euler(0, 180, 0));
    // Switched on beforehand so that finding it off at the end shows the start did it. With the
    // car already there, the point must not wait to be entered.
    m.StartPoint->GetComponent<physics::BoxCollider>()->SetEnabled(true);
    vehicle::CarController* car = Car("Player", {40, 0.4f, 0});
    RunFrames(5);
    // The jump moves whichever car the scene manager holds as the player's, so the test stops here
    // if that is not this one.
    ASSERT_EQ(vehicle::VehicleSceneManager::Instance()->activePlayerVehicle(), car);
    manager->StartFollow();
    manager->OnArrivedToPoint();
    manager->LetsGo();
    RunFrames(2);
    EXPECT_LT(Vector3::Distance(car->transform()->position(), {-150, 0.4f, 60}), 0.5f);
    EXPECT_LT(engine::Quaternion::Angle(car->transform()->rotation(), engine::Quaternion::Euler(0, 180, 0)), 2.0f);
    EXPECT_FALSE(manager->missions[0].StartPoint->GetComponent<physics::BoxCollider>()->enabled());
    EXPECT_TRUE(timerUI->activeSelf());
    // Two frames of 0.02 s take the 90 seconds down to about 89.96, and the dropped fraction
    // leaves 01:29.
    EXPECT_EQ(timerText->text, "01:29");
    EXPECT_FALSE(arrow->Following);
}

TEST_F(MissionTriggersTest, TheCheckpointCourseIsDrivenInOrderAndLoopsAfterTheLast) {
    GameObject* course = Make("Checkpoints");
    for (int i = 0; i < 78; ++i) {
        // Ten zones to a row, 30 units apart, so zones 8 wide never overlap. Number 77 has column
        // 7 and row 7, which puts it at x 210 and z 240.
        GameObject* cp = Zone("CP" + std::to_string(i), {30.0f * (i % 10), 1, 30.0f + 30.0f * (i / 10)});
        cp->transform()->SetParent(course->transform());
        cp->SetTag("checkpoint");
        cp->SetActive(i == 0);
    }
    GameObject* other = Zone("NotACheckpoint", {-100, 1, -100});
    vehicle::CarController* car = Car("Player", {-50, 0.4f, -50});
    auto* checkpoints = car->gameObject()->AddComponent<CheckPoints>();
    checkpoints->cp = course;
    checkpoints->count = 5;  // the start puts it at the first checkpoint
    RunFrames(3);
    EXPECT_EQ(checkpoints->count, 0);
    auto shown = [&](int i) { return course->transform()->GetChild(i)->gameObject()->activeSelf(); };

    // This zone lacks the checkpoint tag, so entering it must leave the count alone.
    MoveTo(car->rigidbody(), Inside(other));
    EXPECT_EQ(checkpoints->count, 0);
    MoveTo(car->rigidbody(), Inside(course->transform()->GetChild(0)->gameObject()));
    EXPECT_EQ(checkpoints->count, 1);
    EXPECT_FALSE(shown(0));
    EXPECT_TRUE(shown(1));
    // The hidden ones cannot be entered: driving through checkpoint 2 early counts nothing.
    MoveTo(car->rigidbody(), Inside(course->transform()->GetChild(2)->gameObject()));
    EXPECT_EQ(checkpoints->count, 1);

    // Each entry hides its checkpoint and shows the next, so the order matters: a skipped one
    // would leave all the later ones hidden. The loop stops after 76, which leaves 77 as the one
    // showing.
    for (int i = 1; i < 77; ++i) MoveTo(car->rigidbody(), Inside(course->transform()->GetChild(i)->gameObject()));
    EXPECT_EQ(checkpoints->count, 77);
    EXPECT_TRUE(shown(77));
    MoveTo(car->rigidbody(), Inside(course->transform()->GetChild(77)->gameObject()));
    // The count is also the index of the checkpoint showing. With 78 in the course it runs from 0
    // to 77, and the last entry takes it back to 0 instead of 78.
    EXPECT_EQ(checkpoints->count, 0);
    EXPECT_FALSE(shown(77));
    EXPECT_TRUE(shown(0));
}
