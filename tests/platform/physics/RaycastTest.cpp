/*
 * Casts rays into small scenes and checks which collider is hit, how far away, and how range,
 * layers and trigger settings narrow the choice. Only the last scene is stepped; the others are
 * queried straight after creation, so new colliders must be visible to queries at once. Moving an
 * existing collider is different: queries keep seeing the old place until the transforms are
 * synced. Expected distances run to the near face of a box, which is its centre less half its
 * depth.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PhysicsTestSupport.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Physics.h"

using engine::GameObject;
using engine::Vector3;
using physics::Collider;
using physics::Layers;
using physics::Physics;
using physics::QueryTriggerInteraction;
using physics::RaycastHit;

namespace {

class RaycastTest : public PhysicsTest {};

TEST_F(RaycastTest, ARayReportsWhereWhatAndHowFarItHitFoundAtOnceAfterCreation) {
    // Centred at z = 10 and 2 deep, so the face towards the ray is at z = 9.
    GameObject* wall = StaticBox("Wall", {0, 0, 10}, {4, 4, 2});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 1, 0}, {0, 0, 1}, hit));
    EXPECT_NEAR(hit.distance, 9.0f, 1e-3f);
    EXPECT_NEAR(hit.point.z, 9.0f, 1e-3f);
    EXPECT_NEAR(hit.normal.z, -1.0f, 1e-4f);
    EXPECT_EQ(hit.collider.get(), wall->GetComponent<Collider>());
    EXPECT_FALSE(hit.rigidbody);

    // The misses: a range that ends short of the wall at 9, a ray pointing away, a direction of
    // zero length and a negative range. The last two must return false rather than hit something.
    EXPECT_FALSE(Physics::Raycast({0, 1, 0}, {0, 0, 1}, hit, 8.5f));
    EXPECT_FALSE(Physics::Raycast({0, 1, 0}, {0, 0, -1}, hit));
    EXPECT_FALSE(Physics::Raycast({0, 1, 0}, Vector3::zero(), hit));
    EXPECT_FALSE(Physics::Raycast({0, 1, 0}, {0, 0, 1}, hit, -1.0f));
}

TEST_F(RaycastTest, AHitOnABodyNamesTheChildColliderItStruck) {
    GameObject* car = Make("Car");
    std::vector<Collider*> parts;
    for (float x : {-2.0f, 2.0f}) {
        GameObject* part = Make("Part", car->transform());
        part->transform()->SetLocalPosition({x, 0, 0});
        parts.push_back(part->AddComponent<physics::BoxCollider>());
    }
    auto* body = car->AddComponent<physics::RigidBody>();
    body->SetUseGravity(false);
    for (int i = 0; i < 2; ++i) {
        RaycastHit hit;
        // The parts keep the default size of 1, so their tops are at y = 0.5, which is 9.5 below
        // the start.
        ASSERT_TRUE(Physics::Raycast({i == 0 ? -2.0f : 2.0f, 10, 0}, {0, -1, 0}, hit)) << i;
        EXPECT_EQ(hit.collider.get(), parts[i]) << i;
        EXPECT_EQ(hit.rigidbody.get(), body) << i;
        EXPECT_NEAR(hit.distance, 9.5f, 1e-3f) << i;
    }
}

TEST_F(RaycastTest, RaycastAllReturnsEveryHitNearestFirst) {
    // Created out of order, so the nearest-first result cannot simply be the order of creation.
    for (float z : {12.0f, 4.0f, 8.0f}) StaticBox("Box" + std::to_string(static_cast<int>(z)), {0, 0, z}, {1, 1, 1});
    std::vector<RaycastHit> hits = Physics::RaycastAll({0, 0, 0}, {0, 0, 1});
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].collider->gameObject()->name(), "Box4");
    EXPECT_EQ(hits[1].collider->gameObject()->name(), "Box8");
    EXPECT_EQ(hits[2].collider->gameObject()->name(), "Box12");
    // The near faces are at 3.5, 7.5 and 11.5, so a range of 6 reaches one box.
    EXPECT_EQ(Physics::RaycastAll({0, 0, 0}, {0, 0, 1}, 6.0f).size(), 1u);
}

TEST_F(RaycastTest, TriggersAndLayersAreHitOnlyWhenTheQueryAdmitsThem) {
    GameObject* zone = StaticBox("Zone", {0, 0, 5}, {2, 2, 2});
    zone->GetComponent<Collider>()->SetTrigger(true);
    GameObject* hidden = StaticBox("Hidden", {0, 0, 10}, {2, 2, 2});
    hidden->SetLayer(Layers::kIgnoreRaycast);
    StaticBox("Far", {0, 0, 20}, {2, 2, 2})->SetLayer(7);

    // Names the first object the query admits. Zone, Hidden and Far stand in line with near faces
    // at 4, 9 and 19, so each filter that is applied uncovers the next one.
    auto first = [](uint32_t mask, QueryTriggerInteraction triggers) {
        RaycastHit hit;
        return Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, Physics::kInfinity, mask, triggers)
                   ? hit.collider->gameObject()->name()
                   : std::string("nothing");
    };
    EXPECT_EQ(first(Layers::kDefaultRaycast, QueryTriggerInteraction::UseGlobal), "Zone");
    EXPECT_EQ(first(Layers::kDefaultRaycast, QueryTriggerInteraction::Ignore), "Far");
    EXPECT_EQ(first(Layers::kAll, QueryTriggerInteraction::Ignore), "Hidden");
    EXPECT_EQ(first(Layers::Mask(7), QueryTriggerInteraction::Collide), "Far");
    // No object in the scene is on layer 3.
    EXPECT_EQ(first(Layers::Mask(3), QueryTriggerInteraction::Collide), "nothing");
    // The same query as the first one now passes the trigger, because UseGlobal follows this
    // setting; Hidden is still left out by the default mask.
    Physics::SetQueriesHitTriggers(false);
    EXPECT_EQ(first(Layers::kDefaultRaycast, QueryTriggerInteraction::UseGlobal), "Far");
}

TEST_F(RaycastTest, QueriesSeeMovedCollidersAfterTheNextStepOrASync) {
    GameObject* box = StaticBox("Box", {0, 0, 5}, {1, 1, 1});
    Steps(1);
    box->transform()->SetPosition({0, 0, 9});
    RaycastHit hit;
    // The box still answers from z = 5 (distance 4.5) although its transform says 9; after the
    // sync the distance becomes 8.5.
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
    Physics::SyncTransforms();
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_NEAR(hit.distance, 8.5f, 1e-3f);
}

}  // namespace
