#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "platform/engine/SceneManager.h"
#include "platform/engine/VirtualClock.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "scenes/GameScenes.h"
#include "scenes/content/DrivingMap.h"
#include "scenes/content/MissionContent.h"
#include "scenes/driving/RoadPath.h"
#include "scenes/driving/SceneryBuilder.h"
#include "support/GameTest.h"

using engine::GameObject;
using engine::Vector3;

namespace {

// A rectangle on the ground: its corners, in order round it.
using Footprint = std::array<Vector3, 4>;

Footprint Rectangle(Vector3 centre, Vector3 forward, float width, float depth) {
    forward.y = 0.0f;
    forward = forward.normalized();
    const Vector3 across{forward.z, 0.0f, -forward.x};
    const Vector3 a = across * (width * 0.5f), f = forward * (depth * 0.5f);
    return {centre - a - f, centre + a - f, centre + a + f, centre - a + f};
}

// Whether two convex rectangles on the ground overlap (no line between them along either's sides).
bool Overlap(const Footprint& p, const Footprint& q) {
    for (const Footprint* shape : {&p, &q})
        for (size_t i = 0; i < 4; ++i) {
            const Vector3 edge = (*shape)[(i + 1) % 4] - (*shape)[i];
            const Vector3 axis{-edge.z, 0.0f, edge.x};
            float pMin = 1e9f, pMax = -1e9f, qMin = 1e9f, qMax = -1e9f;
            for (const Vector3& v : p)
                pMin = std::min(pMin, Vector3::Dot(v, axis)), pMax = std::max(pMax, Vector3::Dot(v, axis));
            for (const Vector3& v : q)
                qMin = std::min(qMin, Vector3::Dot(v, axis)), qMax = std::max(qMax, Vector3::Dot(v, axis));
            if (pMax < qMin || qMax < pMin) return false;
        }
    return true;
}

class RoadsideSceneryTest : public GameTest {
protected:
    RoadsideSceneryTest() { engine.virtualClock()->SetFrameStep(0.02); }
    bool Open() {
        scenes::GameScenes::Register({});
        engine::SceneManager::LoadSceneAsync(scenes::GameScenes::kDriving);
        return RunFramesUntil([] { return engine::SceneManager::GetActiveScene().name() == "Driving"; });
    }
};

// Every solid part of the scenery the driving scene was built with stands off the road (and so
// off every car's lane and every checkpoint), outside every mission's meeting point, start,
// finish, water and row of props, and outside the stations' bays and the map's props, all as the
// content places them.
TEST_F(RoadsideSceneryTest, TheSceneryLeavesEveryMissionsRouteAndZoneAndTheStationsClear) {
    ASSERT_TRUE(Open());
    const scenes::DrivingMap map = scenes::DrivingMap::Load(scenes::DrivingMap::DefaultFile());
    const scenes::MissionContent missions = scenes::MissionContent::Load(scenes::MissionContent::DefaultFile());
    ASSERT_TRUE(map.ok() && missions.ok());
    const scenes::RoadPath road(map.roadPoints);

    std::vector<std::pair<std::string, Footprint>> zones;
    auto zone = [&](const std::string& what, float along, float side, float width, float depth) {
        zones.emplace_back(what, Rectangle(road.Place(along, side), road.DirectionAt(along), width, depth));
    };
    for (const auto& p : missions.meetingPoints)
        zone("meeting point", p.along, p.side, missions.meetingZone.x, missions.meetingZone.z);
    for (const auto& a : missions.deadAreas) zone("water", a.place.along, a.place.side, a.size.x, a.size.z);
    for (const auto& m : missions.missions) {
        zone("start", m.start.along, m.start.side, missions.startZone.x, missions.startZone.z);
        if (m.finish) zone("finish", m.finish->along, m.finish->side, missions.finishGate.x, missions.finishGate.z);
        for (const auto& row : m.breakables)
            for (float along = row.from; along <= row.to + 0.01f; along += row.every)
                zone("mission prop", along, row.side, 1, 1);
    }
    for (const auto& s : map.fuelStations)
        zone("station bay", s.along, s.side, map.fuelStationZone.x, map.fuelStationZone.z);
    for (const auto* props : {&map.breakables, &map.tappables})
        for (const auto& p : *props) zone("map prop", p.place.along, p.place.side, p.size.x, p.size.z);
    const std::vector<Vector3> centreline = road.Sample(1.0f);

    engine::Transform* solids = GameObject::Find("Map")->transform()->Find("Scenery/Solids");
    ASSERT_NE(solids, nullptr);
    ASSERT_GT(solids->childCount(), 300) << "trees, lamp posts, buildings, barriers and gantries along the road";
    for (int i = 0; i < solids->childCount(); ++i) {
        GameObject* solid = solids->GetChild(i)->gameObject();
        const Vector3 size = solid->GetComponent<physics::BoxCollider>()->size();
        const Footprint foot = Rectangle(solid->transform()->position(), solid->transform()->forward(), size.x, size.z);
        SCOPED_TRACE(solid->name() + " at " + std::to_string(foot[0].x) + ", " + std::to_string(foot[0].z));
        for (const Vector3& corner : foot) {
            float nearest = 1e9f;
            for (const Vector3& p : centreline) nearest = std::min(nearest, std::hypot(p.x - corner.x, p.z - corner.z));
            ASSERT_GT(nearest, map.roadWidth * 0.5f + 2.0f) << "off the road, its kerbs and its lanes";
        }
        for (const auto& [what, area] : zones) ASSERT_FALSE(Overlap(foot, area)) << "in a " << what;
    }
}

// The scenery is drawn square by square of the ground, a call per material, never an object
// per tree: its solid parts carry colliders only, and each square's renderer keeps to its square.
TEST_F(RoadsideSceneryTest, TheSceneryIsDrawnBySquaresOfGroundNotByTree) {
    ASSERT_TRUE(Open());
    engine::Transform* scenery = GameObject::Find("Map")->transform()->Find("Scenery");
    ASSERT_NE(scenery, nullptr);
    const auto renderers = scenery->gameObject()->GetComponentsInChildren<render::MeshRenderer>(true);
    const int solids = scenery->Find("Solids")->childCount();
    ASSERT_FALSE(renderers.empty());
    EXPECT_LT(static_cast<int>(renderers.size()) * 4, solids) << "far fewer renderers than things standing";
    EXPECT_TRUE(scenery->Find("Solids")->gameObject()->GetComponentsInChildren<render::MeshRenderer>(true).empty());
    for (const render::MeshRenderer* r : renderers) {
        SCOPED_TRACE(r->gameObject()->name());
        const Vector3 size = r->gameObject()->GetComponent<render::MeshFilter>()->sharedMesh->bounds().size();
        // A square and what stands at its edge (a building reaching over it).
        EXPECT_LT(std::max(size.x, size.z), scenes::SceneryBuilder::kCell + 40.0f);
        std::set<const render::Material*> distinct;
        for (const auto& m : r->sharedMaterials()) distinct.insert(m.get());
        EXPECT_EQ(distinct.size(), r->sharedMaterials().size()) << "one call per material, each material once";
        EXPECT_FLOAT_EQ(r->drawDistance, scenes::SceneryBuilder::kDrawDistance);
    }
}

}  // namespace
