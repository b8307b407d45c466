/*
 * Drives cars into walls and into each other in the running physics simulation and checks which
 * hits are reported, how direct they are and whether the body mesh is dented. The fixture
 * subscribes to two signals shared by all cars, one for damage and one for the player's
 * collisions, and records what they deliver. The last two tests work without that fixture: one
 * calls the dent and repair code directly to follow which mesh is shown, the other feeds hand-made
 * collisions to the directness formula.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "VehicleTestSupport.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Quaternion.h"
#include "platform/physics/Collision.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/vehicle/AiCarController.h"
#include "platform/vehicle/CarDamage.h"

using engine::Quaternion;
using engine::Vector3;
using physics::Collision;
using vehicle::CarController;

namespace {

// A layer for the walls alone lets a test take them out of a car's damageLayers without touching
// anything else.
constexpr int kWallLayer = 11;

class CarDamageTest : public VehicleTest {
protected:
    struct Report {
        CarController* car;
        std::string other;
        float directness;
        // Counted while the signal is being delivered, so it tells whether the report comes before
        // or after its own dent is added.
        size_t dentsBefore;
    };
    std::vector<Report> damaged;
    std::vector<CarController*> playerHits;
    engine::Signal<CarController*, const Collision&, float>::SubscriptionId damagedId = 0;
    engine::Signal<CarController*, const Collision&>::SubscriptionId playerId = 0;

    void SetUp() override {
        damagedId = CarController::Damaged.Subscribe([this](CarController* car, const Collision& c, float directness) {
            // The needed parts of the collision are copied out here, since it is only passed by
            // reference for the length of the call.
            damaged.push_back(Report{car, c.gameObject->name(), directness, car->dents().size()});
        });
        playerId = CarController::PlayerCollision.Subscribe(
            [this](CarController* car, const Collision&) { playerHits.push_back(car); });
    }
    void TearDown() override {
        // The signals belong to the class, not to a car, and outlive the fixture. Their handlers
        // capture this, so they must be removed before the fixture is gone.
        CarController::Damaged.Unsubscribe(damagedId);
        CarController::PlayerCollision.Unsubscribe(playerId);
    }

    // A long wall across (or beside) the road ahead, turned by `yaw` degrees.
    engine::GameObject* Wall(Vector3 at, Vector3 size, float yaw) {
        engine::GameObject* wall = Make("Wall");
        wall->SetLayer(kWallLayer);
        wall->transform()->SetPosition(at);
        wall->transform()->SetRotation(Quaternion::Euler(0, yaw, 0));
        wall->AddComponent<physics::BoxCollider>()->SetSize(size);
        return wall;
    }
    // A shell mesh dense enough to dent: a grid of points over the car's nose and its tail.
    static std::shared_ptr<render::Mesh> ShellMesh() {
        std::vector<Vector3> points;
        // Each end gets 9 x 5 points, x from -0.9 to 0.9 and y from 0.1 to 1.0, which makes 90
        // vertices. Only vertices are set, as the tests compare nothing else.
        for (float z : {-2.1f, 2.1f})
            for (int i = 0; i <= 8; ++i)
                for (int j = 0; j <= 4; ++j) points.push_back({-0.9f + 0.225f * i, 0.1f + 0.225f * j, z});
        auto mesh = std::make_shared<render::Mesh>();
        mesh->SetVertices(points);
        return mesh;
    }
    static render::MeshFilter* GiveBodyMesh(CarController* car, std::shared_ptr<render::Mesh> mesh = nullptr) {
        // The car must have a child called Body, since the result of Find is used unchecked.
        // Passing a mesh lets several cars share it; without one each car gets its own.
        auto* filter = car->transform()->Find("Body")->gameObject()->AddComponent<render::MeshFilter>();
        filter->sharedMesh = mesh ? mesh : ShellMesh();
        return filter;
    }
    // Up to speed heading +z, then coasting into whatever is ahead.
    void RunInto(CarController* car, float speed, double seconds) {
        // The first second lets the car settle before its speed is set. Speeds are given in km/h
        // and divided by 3.6 for the body, so 40 becomes about 11.1 m/s. A light throttle stays on
        // until Release.
        Seconds(1);
        car->rigidbody()->SetVelocity({0, 0, speed / 3.6f});
        Player().throttle = 0.3f;
        Seconds(seconds);
        Player().Release();
    }
};

TEST_F(CarDamageTest, AHeadOnHitIsDirectDentsTheCarAndARepairUndoesIt) {
    CarController* car = Car();
    render::MeshFilter* body = GiveBodyMesh(car);
    // A copy of the vertices, not a reference, so it still holds the undamaged shape after the hit
    // and can be compared again after the repair.
    const std::vector<Vector3> built = body->sharedMesh->vertices();
    Wall({0, 1, 15}, {10, 2, 1}, 0.0f);
    RunInto(car, 40.0f, 2);

    ASSERT_EQ(damaged.size(), 1u);
    EXPECT_EQ(damaged[0].car, car);
    EXPECT_EQ(damaged[0].other, "Wall");
    EXPECT_GT(damaged[0].directness, 0.9f);
    EXPECT_EQ(damaged[0].dentsBefore, 0u);  // raised before the dent is made
    EXPECT_EQ(playerHits, (std::vector<CarController*>{car}));
    ASSERT_EQ(car->dents().size(), 1u);
    EXPECT_GT(car->dents()[0].point.z, 1.5f);  // the nose
    EXPECT_NE(body->sharedMesh->vertices(), built);

    // The flag is a request that the car takes up in its next frame and then clears itself, which
    // is why a frame runs before the checks.
    car->repairNow = true;
    RunFrames(1);
    EXPECT_FALSE(car->repairNow);
    EXPECT_TRUE(car->dents().empty());
    EXPECT_EQ(body->sharedMesh->vertices(), built);
}

TEST_F(CarDamageTest, AGlancingHitAlongAWallIsNearlyNotDirectAtAll) {
    CarController* car = Car();
    // At 8 degrees the car closes on the wall at only 60 * sin 8, about 8 km/h.
    car->minimumImpactSpeed = 2.0f;  // a scrape that shallow changes the car's speed by only a few km/h
    // A wall beside the road that closes in on it by 8 degrees.
    Wall({2.4f, 1, 30}, {0.5f, 2, 60}, -8.0f);
    RunInto(car, 60.0f, 3);
    ASSERT_FALSE(damaged.empty());
    // The sine of 8 degrees is about 0.14, well under the limit, while the lower bound below makes
    // sure that the hit has some directness at all.
    EXPECT_LT(damaged[0].directness, 0.3f);
    EXPECT_GT(damaged[0].directness, 0.0f);
}

TEST_F(CarDamageTest, OnlyDamagingHitsStrongEnoughDentAndThePlayersCarHearsEveryStrongHit) {
    struct Case {
        bool useDamage;
        bool wallDamages;
        float minimumSpeed;
        size_t playerHits, damaged;
    };
    // Switching damage off or masking out the wall's layer silences only the damage report; the
    // player's collision is still heard. The speed threshold comes before both, so an unreachable
    // one silences the two signals together.
    const Case cases[] = {
        {true, true, 10.0f, 1, 1},
        {false, true, 10.0f, 1, 0},
        {true, false, 10.0f, 1, 0},
        {true, true, 1e9f, 0, 0},
    };
    for (const Case& c : cases) {
        damaged.clear();
        playerHits.clear();
        CarController* car = Car();
        car->useDamage = c.useDamage;
        car->minimumImpactSpeed = c.minimumSpeed;
        // Clears just the wall's bit and leaves the car's other damage layers as they were.
        if (!c.wallDamages) car->damageLayers &= ~physics::Layers::Mask(kWallLayer);
        engine::GameObject* wall = Wall({0, 1, 12}, {10, 2, 1}, 0.0f);
        RunInto(car, 30.0f, 2);
        EXPECT_EQ(playerHits.size(), c.playerHits) << c.useDamage << c.wallDamages << c.minimumSpeed;
        EXPECT_EQ(damaged.size(), c.damaged) << c.useDamage << c.wallDamages << c.minimumSpeed;
        // Car and wall are destroyed at once, not at some later frame, so the next case starts on
        // an empty road.
        engine::Object::DestroyImmediate(car->gameObject());
        engine::Object::DestroyImmediate(wall);
    }
}

// A knock at parking speed leaves the car as it was; from about 10 km/h into a wall it dents, for a
// light car and a heavy one alike.
TEST_F(CarDamageTest, ADentNeedsAnImpactOfAboutTenKilometresAnHour) {
    struct Case {
        float mass, speed;
        bool dents;
    };
    // Each mass is tried on both sides of the threshold, at 8 and at 13 km/h. A rule based on
    // force or momentum would shift with mass and fail one of them.
    const Case cases[] = {{1500.0f, 4.0f, false}, {1500.0f, 8.0f, false}, {1500.0f, 13.0f, true}, {900.0f, 8.0f, false},
                          {900.0f, 13.0f, true},  {2400.0f, 8.0f, false}, {2400.0f, 13.0f, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.mass << " kg at " << c.speed << " km/h");
        damaged.clear();
        playerHits.clear();
        CarController* car = Car(vehicle::CarDefinition{.mass = c.mass});
        engine::GameObject* wall = Wall({0, 1, 8}, {10, 2, 1}, 0.0f);
        Seconds(1);
        car->KillEngine();  // it coasts in at the speed it was given
        car->rigidbody()->SetVelocity({0, 0, c.speed / 3.6f});
        Seconds(4);
        // Below the threshold nothing at all is reported, not even to the player's signal; above
        // it the hit must count once, without repeats while the car rests against the wall.
        EXPECT_EQ(damaged.size(), c.dents ? 1u : 0u);
        EXPECT_EQ(playerHits.size(), c.dents ? 1u : 0u);
        EXPECT_EQ(car->dents().empty(), !c.dents);
        engine::Object::DestroyImmediate(car->gameObject());
        engine::Object::DestroyImmediate(wall);
    }
}

// Into a parked car the closing speed counts just the same, though each car's own speed changes
// by only half of it.
TEST_F(CarDamageTest, RammingAParkedCarDentsFromAboutTenKilometresAnHourToo) {
    // At 14 km/h two equal cars that end up moving together each change speed by about 7, which
    // would be too little if a car's own change were what counted.
    for (const auto& [speed, dents] : {std::pair{7.0f, false}, std::pair{14.0f, true}}) {
        SCOPED_TRACE(testing::Message() << speed << " km/h");
        damaged.clear();
        CarController* parked = Car(vehicle::CarDefinition{.name = "Parked"}, {0, 0.4f, 8});
        parked->SetPlayerControl(false);  // its brakes held
        CarController* car = Car();
        Seconds(1);
        car->KillEngine();
        car->rigidbody()->SetVelocity({0, 0, speed / 3.6f});
        Seconds(4);
        // Only the moving car's reports are counted, because the parked one may raise its own for
        // the same contact.
        EXPECT_EQ(std::count_if(damaged.begin(), damaged.end(), [car](const Report& r) { return r.car == car; }),
                  dents ? 1 : 0);
        engine::Object::DestroyImmediate(car->gameObject());
        engine::Object::DestroyImmediate(parked->gameObject());
    }
}

TEST_F(CarDamageTest, AnAiCarIsDamagedWithoutAPlayerCollisionAndCarsSharingAMeshDentAlone) {
    auto mesh = ShellMesh();
    const std::vector<Vector3> built = mesh->vertices();
    // The second car stands 20 to the side, clear of the wall, which reaches only from x -5 to 5.
    // It is there to show that its mesh stays whole.
    CarController* player = Car({}, {-20, 0.4f, 0});
    render::MeshFilter* parked = GiveBodyMesh(player, mesh);
    CarController* ai = Car(vehicle::CarDefinition{.name = "Rival", .ai = true});
    auto* driver = ai->GetComponent<vehicle::AiCarController>();
    driver->maximumSpeed = 30.0f;
    engine::GameObject* beyond = Make("Beyond");
    // The waypoint lies at z 100, behind the wall at z 20, so steering for it takes the AI car
    // straight into the wall.
    beyond->transform()->SetPosition({0, 0, 100});
    driver->waypoints.push_back(beyond);
    render::MeshFilter* hit = GiveBodyMesh(ai, mesh);
    Wall({0, 1, 20}, {10, 2, 1}, 0.0f);
    Player().throttle = 1.0f;  // the AI car pays it no heed
    Seconds(6);
    ASSERT_EQ(damaged.size(), 1u);
    EXPECT_EQ(damaged[0].car, ai);
    EXPECT_TRUE(playerHits.empty());
    // The car that was hit must have moved to a mesh of its own, while the other car and the
    // shared mesh itself keep every vertex.
    EXPECT_NE(hit->sharedMesh->vertices(), built);
    EXPECT_EQ(parked->sharedMesh->vertices(), built);
    EXPECT_EQ(mesh->vertices(), built);
}

// The copy a car dents is made before its first hit and kept through repairs: the car shows
// the shared mesh until it is hit and again once repaired, and a hit after a repair dents the
// shared shape afresh, not what the last dents left in the kept copy.
TEST(CarDamageCopies, APreparedCopyIsShownOnlyWhenDentedAndStartsAfreshAfterARepair) {
    engine::Engine engine;
    engine::GameObject* car = engine::GameObject::Create("Car");
    auto* body = engine::GameObject::Create("Body", car->transform())->AddComponent<render::MeshFilter>();
    const std::shared_ptr<render::Mesh> shared = render::Mesh::CreateBox({2, 1, 4});
    body->sharedMesh = shared;
    const std::vector<Vector3> built = shared->vertices();
    vehicle::CarDamage damage;
    damage.Prepare({body});
    EXPECT_EQ(body->sharedMesh, shared) << "prepared, not yet dented";

    // Every call makes the same dent, so the shapes after different hits can be compared vertex
    // for vertex.
    const auto hit = [&] { damage.AddDent(*car->transform(), {body}, {0, 0, 2}, {0, 0, -1}, 0.2f, 1.5f); };
    hit();
    ASSERT_NE(body->sharedMesh, shared);
    // Holding the pointer keeps the copy reachable while the body shows the shared mesh again, and
    // lets the later check tell a reused copy from a new one.
    const std::shared_ptr<render::Mesh> copy = body->sharedMesh;
    const std::vector<Vector3> once = copy->vertices();
    EXPECT_NE(once, built);
    hit();
    EXPECT_NE(copy->vertices(), once) << "a second hit presses in further";

    damage.Repair();
    EXPECT_EQ(body->sharedMesh, shared);
    hit();
    EXPECT_EQ(body->sharedMesh, copy) << "the kept copy, not a new one";
    // The vertices must equal those after a single hit. If the repair only swapped the mesh shown
    // and the dent built on the copy's old shape, they would match a third hit instead.
    EXPECT_EQ(copy->vertices(), once) << "dented from the shared shape again";
    EXPECT_EQ(shared->vertices(), built) << "the shared mesh is never touched";
}

TEST(CarDirectness, IsTheAbsoluteCosineBetweenTheNormalAndTheImpact) {
    struct Case {
        Vector3 normal, relativeVelocity;
        float directness;
    };
    // The sign of the normal does not matter: both directions along z give 1. For {10, 0, 10} the
    // result is 10 / sqrt(200), about 0.7071. With no relative velocity there is no direction to
    // compare, and 0 is expected instead of a division by zero.
    const Case cases[] = {
        {{0, 0, -1}, {0, 0, 10}, 1.0f},         {{0, 0, 1}, {0, 0, 10}, 1.0f}, {{1, 0, 0}, {0, 0, 10}, 0.0f},
        {{0, 0, -1}, {10, 0, 10}, 0.70710678f}, {{0, 0, -1}, {0, 0, 0}, 0.0f},
    };
    for (const Case& c : cases) {
        Collision collision;
        // One contact with only its normal filled in is enough, as the expected value depends on
        // nothing but that normal and the relative velocity.
        collision.contacts.push_back(physics::ContactPoint{{}, c.normal, 0.0f, {}, {}});
        collision.relativeVelocity = c.relativeVelocity;
        EXPECT_NEAR(CarController::Directness(collision), c.directness, 1e-5f);
    }
}

}  // namespace
