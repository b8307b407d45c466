/*
 * Builds the scene objects of a driving map under one "Map" root: ground and walls, road,
 * waypoints, checkpoint gates, fuel stations, props and the spawn point. A single RoadPath is made
 * from the control points first, and the parts are placed by asking it for a position and a
 * direction at a distance along the road. That keeps gates, stations and spawn point in line with
 * the visible strip. The path is handed back with the references, so later builders can place
 * things on the same road.
 */
#include "scenes/driving/MapBuilder.h"

#include <algorithm>
#include <cstdio>
#include <limits>

#include "driving/FuelTrigger.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "scenes/driving/PropsBuilder.h"
#include "scenes/driving/SceneShapes.h"

namespace scenes {

namespace {

using engine::GameObject;
using engine::Quaternion;
using engine::Vector3;
using Solidity = SceneShapes::Solidity;

constexpr float kWallHeight = 3.0f;
constexpr float kWallThickness = 2.0f;
constexpr float kRoadLift = 0.02f;  // over the ground, so that the road shows on it

// Pads to two digits, so 3 gives "Checkpoint 03" and 100 simply takes three. A name too long for
// the buffer is cut short by snprintf, not written past its end.
std::string Numbered(const char* what, int i) {
    char name[48];
    std::snprintf(name, sizeof name, "%s %02d", what, i);
    return name;
}

// Starts inside out, with the minimum above the maximum, so the first point replaces all four
// values whatever its coordinates.
struct Extent {
    float minX = std::numeric_limits<float>::max(), maxX = -std::numeric_limits<float>::max();
    float minZ = std::numeric_limits<float>::max(), maxZ = -std::numeric_limits<float>::max();
};

// Widens the points' bounds by the margin on each side: x from 0 to 160 with a margin of 80
// becomes -80 to 240.
Extent ExtentOf(const std::vector<Vector3>& points, float margin) {
    Extent e;
    for (const Vector3& p : points) {
        e.minX = std::min(e.minX, p.x);
        e.maxX = std::max(e.maxX, p.x);
        e.minZ = std::min(e.minZ, p.z);
        e.maxZ = std::max(e.maxZ, p.z);
    }
    e.minX -= margin;
    e.maxX += margin;
    e.minZ -= margin;
    e.maxZ += margin;
    return e;
}

// The ground's top is at height 0; the walls keep cars on it.
void BuildGround(engine::Transform* root, const Extent& e) {
    const float width = e.maxX - e.minX, depth = e.maxZ - e.minZ;
    const Vector3 centre{(e.minX + e.maxX) * 0.5f, 0.0f, (e.minZ + e.maxZ) * 0.5f};
    // The box is 1 m thick, so its centre goes half a metre down to bring the top to height 0.
    SceneShapes::Box(root, "Ground", centre + Vector3{0, -0.5f, 0}, Quaternion::identity(), {width, 1.0f, depth},
                     SceneShapes::Paint("Grass", {0.25f, 0.45f, 0.2f}), Solidity::Solid);
    GameObject* walls = GameObject::Create("Walls", root);
    const auto concrete = SceneShapes::Paint("Concrete", {0.6f, 0.6f, 0.58f});
    const float y = kWallHeight * 0.5f;
    // The walls are centred on the ground's edges, which puts their inner faces 1 m inside. Each
    // is longer than its side by one wall thickness, so it reaches the outer face of its
    // neighbours and the corners have no gap.
    SceneShapes::Box(walls->transform(), "North", {centre.x, y, e.maxZ}, Quaternion::identity(),
                     {width + kWallThickness, kWallHeight, kWallThickness}, concrete, Solidity::Solid);
    SceneShapes::Box(walls->transform(), "South", {centre.x, y, e.minZ}, Quaternion::identity(),
                     {width + kWallThickness, kWallHeight, kWallThickness}, concrete, Solidity::Solid);
    SceneShapes::Box(walls->transform(), "East", {e.maxX, y, centre.z}, Quaternion::identity(),
                     {kWallThickness, kWallHeight, depth + kWallThickness}, concrete, Solidity::Solid);
    SceneShapes::Box(walls->transform(), "West", {e.minX, y, centre.z}, Quaternion::identity(),
                     {kWallThickness, kWallHeight, depth + kWallThickness}, concrete, Solidity::Solid);
}

// One strip of asphalt round the loop; the ground under it carries the cars.
GameObject* BuildRoad(engine::Transform* root, const RoadPath& path, float width) {
    // Only the number of samples matters here; the vertices are placed by distance below, so that
    // the left and right edges are taken at the same point of the road.
    const std::vector<Vector3> centre = path.Sample(2.0f);
    std::vector<Vector3> vertices;
    std::vector<int> triangles;
    vertices.reserve(centre.size() * 2);
    // Dividing by the count, not by the count less one, leaves the last pair one step short of the
    // start. On a 600 m road with 300 samples the step is 2 m and the last pair lies at 598 m, so
    // no vertex is doubled where the loop closes.
    const float step = path.length() / static_cast<float>(centre.size());
    for (size_t i = 0; i < centre.size(); ++i) {
        const float along = step * static_cast<float>(i);
        // The order matters to the triangles: the left edge gets the even index 2i and the right
        // edge the odd index 2i + 1.
        vertices.push_back(path.Place(along, -width * 0.5f) + Vector3{0, kRoadLift, 0});
        vertices.push_back(path.Place(along, width * 0.5f) + Vector3{0, kRoadLift, 0});
    }
    const int n = static_cast<int>(centre.size());
    for (int i = 0; i < n; ++i) {
        // The modulo joins the last pair to the first: with 300 pairs, i = 299 gives l0 = 598, r0
        // = 599, l1 = 0 and r1 = 1.
        const int l0 = 2 * i, r0 = l0 + 1, l1 = 2 * ((i + 1) % n), r1 = l1 + 1;
        // Both triangles wind the same way round, so the whole strip faces one side; swapping two
        // indices in one of them would turn it over.
        triangles.insert(triangles.end(), {l0, l1, r0, r0, l1, r1});
    }
    auto mesh = std::make_shared<render::Mesh>();
    mesh->name = "Road";
    mesh->SetVertices(std::move(vertices));
    mesh->SetTriangles(std::move(triangles));

    GameObject* road = GameObject::Create("Road", root);
    road->AddComponent<render::MeshFilter>()->sharedMesh = mesh;
    road->AddComponent<render::MeshRenderer>()->SetSharedMaterial(SceneShapes::Paint("Asphalt", {0.18f, 0.18f, 0.2f}));
    return road;
}

// The children and the out list are filled in the same pass, so entry i is child i, in the order
// the path gives its samples.
GameObject* BuildWaypoints(engine::Transform* root, const RoadPath& path, float spacing,
                           std::vector<engine::Ref<GameObject>>& out) {
    GameObject* parent = GameObject::Create("Waypoints", root);
    int i = 0;
    for (const Vector3& p : path.Sample(spacing)) {
        GameObject* w = GameObject::Create(Numbered("Waypoint", i++), parent->transform());
        w->transform()->SetPosition(p);
        out.emplace_back(w);
    }
    return parent;
}

// Gate i stands (i + 1) / 78 of the way round, so the last one is on the start line and the car
// does not start inside the first. Only gate 0 shows; the course component moves on from there.
GameObject* BuildCheckpoints(engine::Transform* root, const RoadPath& path, Vector3 gate) {
    GameObject* course = GameObject::Create("Checkpoints", root);
    const auto banner = SceneShapes::Paint("Checkpoint", {1.0f, 0.8f, 0.1f});
    // On a 780 m loop the 78 gates stand 10 m apart, gate 0 at 10 m and gate 77 at 780 m.
    const float spacing = path.length() / static_cast<float>(MapBuilder::kCheckpointCount);
    for (int i = 0; i < MapBuilder::kCheckpointCount; ++i) {
        const float along = spacing * static_cast<float>(i + 1);
        const Quaternion facing = Quaternion::LookRotation(path.DirectionAt(along));
        // The gate itself is a trigger volume without paint, and the banner is what the player
        // sees. Raising the centre by half the height stands the gate on the road: one 4 m high is
        // centred at 2 m, with its banner at 4 m.
        GameObject* cp = SceneShapes::Box(course->transform(), Numbered("Checkpoint", i),
                                          path.PointAt(along) + Vector3{0, gate.y * 0.5f, 0}, facing, gate, nullptr,
                                          Solidity::Trigger);
        cp->SetTag("checkpoint");
        SceneShapes::Box(cp->transform(), "Banner", cp->transform()->position() + Vector3{0, gate.y * 0.5f, 0}, facing,
                         {gate.x, 0.3f, 0.3f}, banner, Solidity::Visual);
        cp->SetActive(i == 0);
    }
    return course;
}

void BuildFuelStations(engine::Transform* root, const DrivingMap& map, const RoadPath& path,
                       std::vector<engine::Ref<FuelTrigger>>& out) {
    GameObject* stations = GameObject::Create("FuelStations", root);
    const auto pump = SceneShapes::Paint("FuelPump", {0.8f, 0.1f, 0.1f});
    for (size_t i = 0; i < map.fuelStations.size(); ++i) {
        const DrivingMap::Place& place = map.fuelStations[i];
        const Quaternion facing = Quaternion::LookRotation(path.DirectionAt(place.along));
        const Vector3 zone = map.fuelStationZone;
        GameObject* station = SceneShapes::Box(stations->transform(), Numbered("FuelStation", static_cast<int>(i)),
                                               path.Place(place.along, place.side) + Vector3{0, zone.y * 0.5f, 0},
                                               facing, zone, nullptr, Solidity::Trigger);
        // The triggers are collected in the map's order; their FuelUI is set later, once the fuel
        // screens exist.
        out.emplace_back(station->AddComponent<FuelTrigger>());
        // The pump stands at the zone's far edge, out of the way of a car pulling in.
        const Vector3 side = facing * Vector3::right() * (place.side >= 0.0f ? 1.0f : -1.0f);
        // The side's sign sends the pump further away from the road, and a station on the
        // centreline counts as right. With a zone 10 m wide the pump's centre is 5 + 0.6 = 5.6 m
        // out; being 0.8 m wide, it begins 0.2 m beyond the zone.
        SceneShapes::Box(station->transform(), "Pump", path.Place(place.along, place.side) + side * (zone.x * 0.5f + 0.6f) +
                                                           Vector3{0, 1.0f, 0},
                         facing, {0.8f, 2.0f, 1.2f}, pump, Solidity::Solid);
    }
}

// The side offset moves the spawn point across the road but does not turn it: it faces the driving
// direction at its distance along.
GameObject* BuildSpawnPoint(engine::Transform* root, const DrivingMap& map, const RoadPath& path) {
    GameObject* spawn = GameObject::Create("SpawnPoint", root);
    spawn->transform()->SetPositionAndRotation(
        path.Place(map.spawn.along, map.spawn.side) + Vector3{0, MapBuilder::kSpawnHeight, 0},
        Quaternion::LookRotation(path.DirectionAt(map.spawn.along)));
    return spawn;
}

}  // namespace

// Needs a map with road points. A failed load has none, so DrivingMap::Plain() has to take its
// place before this is called.
MapBuilder::Map MapBuilder::Build(const DrivingMap& content) {
    Map map;
    auto path = std::make_shared<RoadPath>(content.roadPoints);
    map.path = path;
    GameObject* root = GameObject::Create("Map");
    map.root = root;
    // The bounds come from samples of the curve, not from its control points, so the ground
    // follows where the road really runs. The margin counts from the centreline: with a 12 m road
    // and a margin of 80, about 74 m remain between the road's edge and the ground's.
    BuildGround(root->transform(), ExtentOf(path->Sample(content.waypointSpacing), content.groundMargin));
    map.road = BuildRoad(root->transform(), *path, content.roadWidth);
    map.waypointsRoot = BuildWaypoints(root->transform(), *path, content.waypointSpacing, map.waypoints);
    map.checkpoints = BuildCheckpoints(root->transform(), *path, content.checkpointGate);
    BuildFuelStations(root->transform(), content, *path, map.fuelStations);
    GameObject* props = GameObject::Create("Props", root->transform());
    PropsBuilder::Build(props->transform(), content, *path);
    map.props = props;
    map.spawnPoint = BuildSpawnPoint(root->transform(), content, *path);
    return map;
}

}  // namespace scenes
