/*
 * Turns car damage events into mission hits and coins, and checks that only breakable objects
 * count. One test raises the event by hand with a chosen object and directness, while the other
 * drives a simulated car into a crate so that a real collision raises it. Both read the manager's
 * hit count and the coin balance.
 */
#include <gtest/gtest.h>

#include "MissionsFixture.h"
#include "driving/BreakableObjects.h"
#include "missions/BreakableHitReporter.h"
#include "platform/engine/VirtualClock.h"
#include "platform/physics/Collision.h"
#include "platform/vehicle/CarBuilder.h"
#include "platform/vehicle/CarController.h"
#include "platform/vehicle/DriveInput.h"

using engine::GameObject;
using engine::Vector3;

namespace {

class BreakableHitReporterTest : public MissionsFixture {
protected:
    // This initializer runs after the base fixture's constructor, so the manager already exists
    // when the reporter is added to its object.
    BreakableHitReporter* reporter = manager->gameObject()->AddComponent<BreakableHitReporter>();

    BreakableHitReporterTest() { PrefsStore::SetInt(PrefKeys::MONEY_KEY, 1000); }

    GameObject* Prop(const std::string& name, Vector3 at, bool breakable) {
        GameObject* go = Make(name);
        go->transform()->SetPosition(at);
        go->AddComponent<physics::BoxCollider>()->SetSize({1, 1.5f, 1});
        // This component is the only difference between a crate and a wall here, so it alone
        // decides whether a hit counts.
        if (breakable) go->AddComponent<BreakableObjects>();
        return go;
    }
    static void ReportHit(GameObject* other, float directness) {
        physics::Collision hit;
        hit.gameObject = other;
        vehicle::CarController::Damaged.Raise(nullptr, hit, directness);
    }
};

}  // namespace

TEST_F(BreakableHitReporterTest, OnlyDamagingHitsOnBreakableObjectsReachTheMissionsManager) {
    GameObject* crate = Prop("Crate", {0, 0.75f, 0}, true);
    GameObject* wall = Prop("Wall", {5, 0.75f, 0}, false);
    ReportHit(crate, 0.8f);
    EXPECT_EQ(Coins(), 1010);
    EXPECT_EQ(manager->counting, 1);
    // Counting and paying follow separate rules: a hit of 0.3 still raises the count to 2 but adds
    // no coins, while 0.8 paid ten.
    ReportHit(crate, 0.3f);
    EXPECT_EQ(Coins(), 1010);
    EXPECT_EQ(manager->counting, 2);
    ReportHit(wall, 1.0f);
    ReportHit(nullptr, 1.0f);
    EXPECT_EQ(manager->counting, 2);

    reporter->SetEnabled(false);
    ReportHit(crate, 1.0f);
    EXPECT_EQ(manager->counting, 2);
}

TEST_F(BreakableHitReporterTest, ACarDrivingHeadOnIntoABreakablePropEarnsTenCoins) {
    engine.virtualClock()->SetFrameStep(0.02);
    GameObject* ground = Make("Ground");
    ground->transform()->SetPosition({0, -0.5f, 0});
    ground->AddComponent<physics::BoxCollider>()->SetSize({2000, 1, 2000});
    GameObject* crate = Prop("Crate", {0, 0.75f, 40}, true);
    GameObject* car = vehicle::CarBuilder::Build(vehicle::CarDefinition{.name = "Player"});
    car->transform()->SetPosition({0, 0.4f, 0});
    vehicle::DriveInput::Player().throttle = 1.0f;
    // Held as a Ref so that the last check can ask whether the crate still exists.
    const engine::Ref<GameObject> hit = crate;
    // At 0.02 s a frame, 50 frames make a second, so the car gets at most 15 simulated seconds to
    // reach the crate.
    for (int i = 0; i < 50 * 15 && manager->counting == 0; ++i) RunFrames(1);
    // The player's input is shared state, so the throttle is let go before it can carry over into
    // another test.
    vehicle::DriveInput::Player().Release();
    EXPECT_EQ(manager->counting, 1);
    EXPECT_EQ(Coins(), 1010);
    EXPECT_EQ(earningsText->text, "10");
    EXPECT_TRUE(hit);  // knocked away, gone only later
}
