/*
 * Runs whole cars over simulated time to check that AI cars follow waypoints and ignore the
 * player's controls, and that the scene manager picks the right player car. A controller announces
 * each new car through a static signal, and the manager tracks which player car was activated
 * last. The vehicle camera gets its target from that choice, so its test assigns no car to it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "VehicleTestSupport.h"
#include "platform/engine/Camera.h"
#include "platform/vehicle/AiCarController.h"
#include "platform/vehicle/VehicleCamera.h"
#include "platform/vehicle/VehicleSceneManager.h"

using engine::GameObject;
using engine::Vector3;
using vehicle::AiCarController;
using vehicle::CarController;
using vehicle::CarDefinition;
using vehicle::VehicleSceneManager;

namespace {

class AiAndPlayerCarsTest : public VehicleTest {
protected:
    // Makes one object per point, in the order given; the AI car drives towards these objects.
    std::vector<GameObject*> Course(std::initializer_list<Vector3> points) {
        std::vector<GameObject*> out;
        for (Vector3 p : points) {
            GameObject* go = Make("Waypoint");
            go->transform()->SetPosition(p);
            out.push_back(go);
        }
        return out;
    }
    static CarController* Active() {
        VehicleSceneManager* m = VehicleSceneManager::Instance();
        // The manager is absent until there are cars, so its absence is read as no active vehicle.
        return m ? m->activePlayerVehicle() : nullptr;
    }
};

TEST_F(AiAndPlayerCarsTest, AnAiCarDrivesItsWaypointsInOrderWithinItsTopSpeedWhateverThePlayerDoes) {
    CarController* car = Car(CarDefinition{.name = "Rival", .ai = true, .aiMaximumSpeed = 60.0f});
    auto* ai = car->GetComponent<AiCarController>();
    for (GameObject* w : Course({{0, 0, 60}, {60, 0, 60}, {60, 0, 0}, {0, 0, 0}})) ai->waypoints.push_back(w);
    ai->loop = false;
    Player().brake = 1.0f;  // not its driver
    // Starts with index 0 because later entries are added just when the index changes; a skipped
    // or repeated waypoint would alter the list.
    std::vector<int> visited{0};
    float fastest = 0.0f;
    // The limit of 4500 frames turns a car that gets stuck into a failed check instead of an
    // endless loop.
    for (int i = 0; i < 90 * 50 && !ai->finished(); ++i) {
        RunFrames(1);
        fastest = std::max(fastest, car->speed());
        if (ai->currentWaypoint != visited.back()) visited.push_back(ai->currentWaypoint);
    }
    EXPECT_TRUE(ai->finished());
    EXPECT_EQ(visited, (std::vector<int>{0, 1, 2, 3}));
    EXPECT_LE(fastest, 61.0f);
    // The lower bound matters too: a car crawling round the course would pass the speed limit
    // check without showing that it uses its top speed.
    EXPECT_GT(fastest, 50.0f);
    EXPECT_LT(Vector3::Distance(car->transform()->position(), {0, 0.3f, 0}), 15.0f);
    Seconds(5);
    EXPECT_LT(car->speed(), 0.5f);  // at the end it stops and stays
}

TEST_F(AiAndPlayerCarsTest, AnAiCarWithNoSpeedLeftBrakesToAStop) {
    CarController* car = Car(CarDefinition{.ai = true});
    auto* ai = car->GetComponent<AiCarController>();
    ai->waypoints = {Course({{0, 0, 500}})[0]};
    Seconds(4);
    // Proves there is speed to lose, since a car that had not moved would pass the final check.
    // The waypoint, 500 ahead, is too far to be the reason for stopping.
    ASSERT_GT(car->speed(), 30.0f);
    ai->maximumSpeed -= 5.0f * 20.0f;  // as twenty full-strength hits would leave it
    Seconds(5);
    EXPECT_LT(car->speed(), 0.5f);
}

TEST_F(AiAndPlayerCarsTest, CreationIsAnnouncedAndTheActivePlayerVehicleIsTheLastPlayerCarActivated) {
    struct Seen {
        std::string name;
        bool ai;
    };
    std::vector<Seen> created;
    // Name and AI flag are copied during the event, so a car announced before its definition was
    // applied would be caught.
    auto id = CarController::Created.Subscribe([&](CarController* c) { created.push_back({c->name(), c->isAi()}); });
    EXPECT_EQ(VehicleSceneManager::Instance(), nullptr);

    CarController* first = Car(CarDefinition{.name = "First"});
    CarController* second = Car(CarDefinition{.name = "Second"}, {10, 0.4f, 0});
    CarController* rival = Car(CarDefinition{.name = "Rival", .ai = true}, {20, 0.4f, 0});
    // The signal is static and the handler refers to a local vector, so the subscription must not
    // outlast this test.
    CarController::Created.Unsubscribe(id);
    ASSERT_EQ(created.size(), 3u);
    EXPECT_FALSE(created[0].ai);
    EXPECT_FALSE(created[1].ai);
    EXPECT_EQ(created[2].name, "Rival");
    EXPECT_TRUE(created[2].ai);
    EXPECT_EQ(Active(), second);  // not the AI car made after it

    second->gameObject()->SetActive(false);
    // The first car is still active here, yet it does not inherit the role; it has to be activated
    // again.
    EXPECT_EQ(Active(), nullptr);
    first->gameObject()->SetActive(false);
    first->gameObject()->SetActive(true);
    EXPECT_EQ(Active(), first);
    engine::Object::DestroyImmediate(first->gameObject());
    EXPECT_EQ(Active(), nullptr);
    EXPECT_TRUE(rival->isAi());
}

TEST_F(AiAndPlayerCarsTest, ThePackageCameraFollowsTheActivePlayerVehicleFromBehind) {
    GameObject* eye = Make("Camera");
    eye->AddComponent<engine::Camera>();
    auto* follow = eye->AddComponent<vehicle::VehicleCamera>();
    CarController* car = Car();
    Seconds(1);
    Player().throttle = 1.0f;
    Player().steering = 0.2f;
    Seconds(6);
    EXPECT_EQ(follow->Followed(), car);
    // Puts the camera at its resting place at once, so the checks below don't measure how far it
    // trails a turning car.
    follow->Snap();
    const Vector3 toCamera = eye->transform()->position() - car->transform()->position();
    EXPECT_LT(Vector3::Dot(toCamera, car->transform()->forward()), -5.0f);
    EXPECT_NEAR(toCamera.y, follow->height, 0.3f);
    const Vector3 focus = car->transform()->position() + Vector3::up() * follow->lookHeight;
    // A dot product of 0.999 allows about 2.5 degrees between the view direction and the line to
    // the focus point.
    EXPECT_GT(Vector3::Dot(eye->transform()->forward(), (focus - eye->transform()->position()).normalized()), 0.999f);
}

}  // namespace
