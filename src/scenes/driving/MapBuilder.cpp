#include "scenes/driving/MapBuilder.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

#include "driving/FuelTrigger.h"
#include "platform/model/ModelInstance.h"
#include "platform/model/ModelLibrary.h"
#include "platform/render/Environment.h"
#include "platform/render/Light.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Shader.h"
#include "platform/render/StaticBatch.h"
#include "scenes/content/MissionContent.h"
#include "scenes/content/PropModels.h"
#include "scenes/driving/GroundMesh.h"
#include "scenes/driving/PropsBuilder.h"
#include "scenes/driving/RoadMeshes.h"
#include "scenes/driving/SceneShapes.h"
#include "scenes/driving/SceneryBuilder.h"
#include "scenes/shared/ModelParts.h"

namespace scenes {

namespace {

using engine::GameObject;
using engine::Quaternion;
using engine::Vector3;
using Solidity = SceneShapes::Solidity;

constexpr float kWallHeight = 3.0f;
constexpr float kWallThickness = 2.0f;
constexpr float kRoadStretch = 150.0f;  // metres of road per mesh
constexpr float kGrassSquare = 160.0f;  // metres a side of a square of grass
constexpr float kGrassCell = 20.0f;     // metres between the grass's vertices
constexpr float kWallSection = 40.0f;   // metres of wall between vertices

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

// A white matte material for meshes that carry their colours in their vertices.
std::shared_ptr<render::Material> Surface(const std::string& name) {
    auto m = std::make_shared<render::Material>(render::Shader::Find("Standard"));
    m->name = name;
    m->SetFloat("_Glossiness", 0.1f);
    return m;
}

// Shows a mesh that only receives shadows (nothing stands under the ground or the road).
void Lay(GameObject* go, std::shared_ptr<render::Mesh> mesh, std::vector<std::shared_ptr<render::Material>> materials) {
    go->AddComponent<render::MeshFilter>()->sharedMesh = std::move(mesh);
    auto* r = go->AddComponent<render::MeshRenderer>();
    r->SetSharedMaterials(std::move(materials));
    r->castShadows = false;
}

// Concrete walls round the ground keep cars on it: one collider a side, shown as short
// sections batched with their neighbours (the fog and the light are worked out at vertices,
// which a wall a kilometre long would not have where the eye is).
void BuildWalls(engine::Transform* root, const Extent& e, Vector3 centre) {
    GameObject* walls = GameObject::Create("Walls", root);
    const float width = e.maxX - e.minX, depth = e.maxZ - e.minZ, y = kWallHeight * 0.5f;
    struct Side {
        const char* name;
        Vector3 middle, size;
    };
    const Side sides[] = {
        {"North", {centre.x, y, e.maxZ}, {width + kWallThickness, kWallHeight, kWallThickness}},
        {"South", {centre.x, y, e.minZ}, {width + kWallThickness, kWallHeight, kWallThickness}},
        {"East", {e.maxX, y, centre.z}, {kWallThickness, kWallHeight, depth + kWallThickness}},
        {"West", {e.minX, y, centre.z}, {kWallThickness, kWallHeight, depth + kWallThickness}},
    };
    const auto concrete = SceneShapes::Paint("Concrete", {0.6f, 0.6f, 0.58f});
    render::StaticBatch batch(SceneryBuilder::kCell);
    for (const Side& side : sides) {
        SceneShapes::Box(walls->transform(), side.name, side.middle, Quaternion::identity(), side.size, nullptr,
                         Solidity::Solid);
        const bool alongX = side.size.x > side.size.z;
        const float length = alongX ? side.size.x : side.size.z;
        const int sections = std::max(1, static_cast<int>(std::ceil(length / kWallSection)));
        const float each = length / static_cast<float>(sections);
        const auto section = render::Mesh::CreateBox(alongX ? Vector3{each, kWallHeight, kWallThickness}
                                                            : Vector3{kWallThickness, kWallHeight, each});
        for (int i = 0; i < sections; ++i) {
            const float offset = -length * 0.5f + each * (static_cast<float>(i) + 0.5f);
            const Vector3 at = side.middle + (alongX ? Vector3{offset, 0, 0} : Vector3{0, 0, offset});
            batch.Add(*section, {concrete}, engine::Matrix4x4::Translate(at));
        }
    }
    batch.Build(walls->transform(), "Wall");
}

// The ground's top is at height 0; the walls keep cars on it.
void BuildGround(engine::Transform* root, const Extent& e) {
    const float width = e.maxX - e.minX, depth = e.maxZ - e.minZ;
    const Vector3 centre{(e.minX + e.maxX) * 0.5f, 0.0f, (e.minZ + e.maxZ) * 0.5f};
    SceneShapes::Box(root, "Ground", centre + Vector3{0, -0.5f, 0}, Quaternion::identity(), {width, 1.0f, depth},
                     nullptr, Solidity::Solid);
    // The grass over the ground's top in squares, which the camera and the fog leave out where
    // they do not show; the colour is in the squares' vertices.
    GameObject* grass = GameObject::Create("Grass", root);
    const std::vector<std::shared_ptr<render::Material>> paint{Surface("Grass")};
    for (float z = e.minZ; z < e.maxZ; z += kGrassSquare)
        for (float x = e.minX; x < e.maxX; x += kGrassSquare) {
            GameObject* square = GameObject::Create("GrassSquare", grass->transform());
            Lay(square, GroundMesh::Tile(x, z, kGrassSquare, static_cast<int>(kGrassSquare / kGrassCell)), paint);
        }
    BuildWalls(root, e, centre);
}

// The road a stretch at a time: asphalt, lines, kerbs and verges; the ground under it carries the cars.
GameObject* BuildRoad(engine::Transform* root, const RoadPath& path, float width) {
    GameObject* road = GameObject::Create("Road", root);
    const RoadMeshes meshes(path, width);
    // The paint is in the meshes' vertices.
    const std::vector<std::shared_ptr<render::Material>> materials{Surface("Road")};
    const int stretches = std::max(1, static_cast<int>(std::ceil(path.length() / kRoadStretch)));
    const float each = path.length() / static_cast<float>(stretches);
    for (int i = 0; i < stretches; ++i) {
        GameObject* stretch = GameObject::Create(Numbered("Stretch", i), road->transform());
        Lay(stretch, meshes.Stretch(each * static_cast<float>(i), each * static_cast<float>(i + 1)), materials);
    }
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
    const auto banner = SceneShapes::Glow("Checkpoint", {1.0f, 0.8f, 0.1f, 0.75f});
    const float spacing = path.length() / static_cast<float>(MapBuilder::kCheckpointCount);
    for (int i = 0; i < MapBuilder::kCheckpointCount; ++i) {
        const float along = spacing * static_cast<float>(i + 1);
        const Quaternion facing = Quaternion::LookRotation(path.DirectionAt(along));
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

// The station's canopy over the refuelling zone, its pumps at the zone's far edge, out of the
// way of a car pulling in; the plain pump stands in when the model is missing.
void DressStation(GameObject* station, Vector3 at, Quaternion facing, Vector3 zone, float side) {
    const float outward = side >= 0.0f ? 1.0f : -1.0f;
    // The model's pumps stand on its +x side: turned so they are the side away from the road.
    const Quaternion turn = facing * Quaternion::Euler(0.0f, outward > 0.0f ? 0.0f : 180.0f, 0.0f);
    if (const auto look = model::ModelLibrary::Get(PropModels::kFuelStation)) {
        GameObject* shown = model::ModelInstance::Create(*look, "Station", station->transform());
        shown->transform()->SetPositionAndRotation(at, turn);
        ModelParts::AddSolids(station->transform(), "Solid", *look, at, turn);
        return;
    }
    const Vector3 sideways = facing * Vector3::right() * outward;
    SceneShapes::Box(station->transform(), "Pump", at + sideways * (zone.x * 0.5f + 0.6f) + Vector3{0, 1.0f, 0}, facing,
                     {0.8f, 2.0f, 1.2f}, SceneShapes::Paint("FuelPump", {0.8f, 0.1f, 0.1f}), Solidity::Solid);
}

void BuildFuelStations(engine::Transform* root, const DrivingMap& map, const RoadPath& path,
                       std::vector<engine::Ref<FuelTrigger>>& out) {
    GameObject* stations = GameObject::Create("FuelStations", root);
    for (size_t i = 0; i < map.fuelStations.size(); ++i) {
        const DrivingMap::Place& place = map.fuelStations[i];
        const Quaternion facing = Quaternion::LookRotation(path.DirectionAt(place.along));
        const Vector3 zone = map.fuelStationZone;
        const Vector3 at = path.Place(place.along, place.side);
        GameObject* station =
            SceneShapes::Box(stations->transform(), Numbered("FuelStation", static_cast<int>(i)),
                             at + Vector3{0, zone.y * 0.5f, 0}, facing, zone, nullptr, Solidity::Trigger);
        out.emplace_back(station->AddComponent<FuelTrigger>());
        DressStation(station, at, facing, zone, place.side);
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

// A summer afternoon: the sun high in the south-west, haze on the horizon.
void BuildSky(engine::Transform* root) {
    GameObject* sun = GameObject::Create("Sun", root);
    sun->transform()->SetRotation(Quaternion::Euler(50.0f, 35.0f, 0.0f));
    sun->AddComponent<render::Light>()->intensity = 1.1f;
    auto* sky = sun->AddComponent<render::Environment>();
    sky->values.skyTop = {0.28f, 0.5f, 0.85f, 1.0f};
    sky->values.skyHorizon = {0.78f, 0.85f, 0.92f, 1.0f};
    sky->values.ground = {0.32f, 0.36f, 0.26f, 1.0f};
    sky->values.fogStart = 90.0f;
    sky->values.fogEnd = 520.0f;
}

}  // namespace

engine::SceneSteps MapBuilder::Steps(const DrivingMap& content, Map& map) {
    engine::SceneSteps steps;
    steps.push_back([&content, &map] {
        auto path = std::make_shared<RoadPath>(content.roadPoints);
        map.path = path;
        GameObject* root = GameObject::Create("Map");
        map.root = root;
        BuildSky(root->transform());
        BuildGround(root->transform(), ExtentOf(path->Sample(content.waypointSpacing), content.groundMargin));
        map.road = BuildRoad(root->transform(), *path, content.roadWidth);
        map.waypointsRoot = BuildWaypoints(root->transform(), *path, content.waypointSpacing, map.waypoints);
        map.checkpoints = BuildCheckpoints(root->transform(), *path, content.checkpointGate);
        BuildFuelStations(root->transform(), content, *path, map.fuelStations);
    });
    steps.push_back([&content, &map] {
        GameObject* props = GameObject::Create("Props", map.root->transform());
        PropsBuilder::Build(props->transform(), content, *map.path);
        map.props = props;
    });
    steps.push_back([&content, &map] {
        SceneryBuilder::Build(map.root->transform(), content, *map.path,
                              MissionContent::Load(MissionContent::DefaultFile()));
        map.spawnPoint = BuildSpawnPoint(map.root->transform(), content, *map.path);
    });
    return steps;
}

MapBuilder::Map MapBuilder::Build(const DrivingMap& content) {
    Map map;
    for (const auto& step : Steps(content, map)) step();
    return map;
}

}  // namespace scenes
