/*
 * Turns the mission content into objects along the road and into the records that drive them. The
 * pieces shared by the whole map are placed first; then each content entry is built into one
 * mission record for the manager and one route for the guide, added together so that both carry
 * the same index. Start points, finishes, props, dead areas and lures are created switched off,
 * and the record's enable and disable lists bring them in as the mission is accepted, started and
 * ended. Listeners hold engine references by value, because the road helper and shared struct last
 * only as long as the build.
 */
#include "scenes/missions/MissionTableBuilder.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>

#include "driving/BreakableObjects.h"
#include "missions/DirectionalArrow.h"
#include "missions/Mission.h"
#include "missions/MissionPointerTrigger.h"
#include "missions/MissionsDeadArea.h"
#include "missions/MissionsManager.h"
#include "missions/OnObjectTrigger.h"
#include "missions/TrafficArows.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Prefab.h"
#include "platform/model/ModelLibrary.h"
#include "platform/physics/BoxCollider.h"
#include "platform/vehicle/AiCarController.h"
#include "platform/vehicle/CarBuilder.h"
#include "scenes/cars/CarDresser.h"
#include "scenes/content/CarModels.h"
#include "scenes/content/PropModels.h"
#include "scenes/driving/DrivingSceneContext.h"
#include "scenes/driving/RoadPath.h"
#include "scenes/driving/SceneShapes.h"
#include "scenes/missions/PursuitLure.h"

namespace scenes {

namespace {

using engine::GameObject;
using engine::Quaternion;
using engine::Ref;
using engine::Vector3;
using Solidity = SceneShapes::Solidity;
using Types = MissionsManager::MissionsTypes;
using Car = MissionContent::Car;
using Objects = std::vector<Ref<GameObject>>;

// Pads the number to two digits, so "Spawn" with 3 gives "Spawn 03". A name longer than 47
// characters is cut short rather than written past the buffer.
std::string Numbered(const char* what, size_t i) {
    char name[48];
    std::snprintf(name, sizeof name, "%s %02zu", what, i);
    return name;
}

// Places on the map's road, in its own terms.
class Road {
public:
    // Keeps references only, so the path and the waypoint list must outlive this object; callbacks
    // that run after the build must not capture it.
    Road(const RoadPath& path, const Objects& waypoints) : path_(path), waypoints_(waypoints) {}

    float length() const { return path_.length(); }
    // Distances go to the path unwrapped: a lane may run past the loop's length, and a car placed
    // behind an early start gives a negative one.
    Vector3 At(float along, float side, float height = 0.0f) const {
        return path_.Place(along, side) + Vector3{0, height, 0};
    }
    Quaternion Facing(float along) const { return Quaternion::LookRotation(path_.DirectionAt(along)); }
    // Metres from `from` forward to `to`, going round the loop.
    float Ahead(float from, float to) const {
        // fmod keeps the sign of the difference, so a negative result needs one more loop added.
        // On a 1000 m loop, from 900 to 100 gives -800 and then 200. Equal places give 0, not a
        // full loop.
        const float d = std::fmod(to - from, length());
        return d < 0.0f ? d + length() : d;
    }
    // Points every few metres from `from` for `metres`, at `side`.
    std::vector<Vector3> Lane(float from, float metres, float side) const {
        std::vector<Vector3> out;
        // Rounding the step count up keeps the spacing at or below kCourseSpacing while both ends
        // are exact: 95 m gives 10 steps of 9.5 m and so 11 points. At least one step is taken,
        // which avoids dividing by zero when metres is 0 and then yields the same point twice.
        const int steps = std::max(1, static_cast<int>(std::ceil(metres / MissionTableBuilder::kCourseSpacing)));
        for (int i = 0; i <= steps; ++i) out.push_back(At(from + metres * static_cast<float>(i) / steps, side));
        return out;
    }
    // The map's own waypoint nearest ahead of `along`.
    int WaypointAfter(float along) const {
        if (waypoints_.empty()) return 0;
        // Treats the waypoints as evenly spread from distance 0. With 20 of them on a 1000 m loop
        // the spacing is 50 m: 120 m gives ceil(2.4) = 3, while 980 m gives 20, which the modulo
        // brings back to 0. A place exactly on a waypoint gives that waypoint.
        const float spacing = length() / static_cast<float>(waypoints_.size());
        const float wrapped = Ahead(0.0f, along);
        return static_cast<int>(std::ceil(wrapped / spacing)) % static_cast<int>(waypoints_.size());
    }
    const Objects& waypoints() const { return waypoints_; }

private:
    const RoadPath& path_;
    const Objects& waypoints_;
};

// The pieces a mission is built from that every mission shares.
struct Shared {
    const MissionContent& content;
    const Road& road;
    MissionsManager& manager;
    // One set for the whole map; each mission's lists switch these same objects on and off.
    Objects deadAreas;
};

// Takes a point on the ground and raises the box by half its height, so that the trigger stands on
// the road instead of being half sunk in it.
GameObject* Zone(engine::Transform* parent, const std::string& name, Vector3 at, Quaternion facing, Vector3 size) {
    return SceneShapes::Box(parent, name, at + Vector3{0, size.y * 0.5f, 0}, facing, size, nullptr, Solidity::Trigger);
}

engine::Prefab MarkerTemplate() {
    // Stands up once the manager turns it by -90 degrees about X onto its point.
    return engine::Prefab("MissionMarker", [](engine::Transform* parent) {
        GameObject* marker = GameObject::Create("MissionMarker", parent);
        // The glow is 8 long and its centre sits 4 along the marker's local z, so it begins at the
        // marker's origin and extends one way only.
        GameObject* glow =
            SceneShapes::Box(marker->transform(), "Glow", {}, Quaternion::identity(), {1.2f, 1.2f, 8.0f},
                             SceneShapes::Glow("MissionMarker", {1.0f, 0.75f, 0.1f, 0.55f}), Solidity::Visual);
        // Box places in the world; the glow is placed on the marker, which is already on its point.
        glow->transform()->SetLocalPosition({0, 0, 4});
        glow->transform()->SetLocalRotation(Quaternion::identity());
        return marker;
    });
}

// The triggers are created in content order and left off under one parent, which is how the
// manager reaches them.
void BuildMeetingPoints(const Shared& s, engine::Transform* root) {
    GameObject* points = GameObject::Create("MeetingPoints", root);
    for (size_t i = 0; i < s.content.meetingPoints.size(); ++i) {
        const MissionContent::Place& p = s.content.meetingPoints[i];
        GameObject* point = Zone(points->transform(), Numbered("MeetingPoint", i), s.road.At(p.along, p.side),
                                 s.road.Facing(p.along), s.content.meetingZone);
        point->AddComponent<MissionPointerTrigger>();
        point->SetActive(false);
    }
    s.manager.MissionPointsParent = points;
    s.manager.ParticalsTemplate = MarkerTemplate();
}

Objects BuildDeadAreas(const MissionContent& content, const Road& road, engine::Transform* root) {
    GameObject* areas = GameObject::Create("DeadAreas", root);
    Objects out;
    for (size_t i = 0; i < content.deadAreas.size(); ++i) {
        const MissionContent::DeadArea& a = content.deadAreas[i];
        GameObject* area = Zone(areas->transform(), Numbered("DeadArea", i), road.At(a.place.along, a.place.side),
                                road.Facing(a.place.along), a.size);
        // The visible water is a child of the trigger zone, so switching the area shows or hides
        // both at once. It lies just above the road surface, centred at 3 cm.
        SceneShapes::Box(area->transform(), "Water", road.At(a.place.along, a.place.side, 0.03f),
                         road.Facing(a.place.along), {a.size.x, 0.05f, a.size.z},
                         SceneShapes::Paint("DeepWater", {0.1f, 0.2f, 0.5f}), Solidity::Visual);
        area->AddComponent<MissionsDeadArea>();
        area->SetActive(false);
        out.emplace_back(area);
    }
    return out;
}

// The start: the car is put down on the point itself; its trigger reaches up from the road.
GameObject* BuildStartPoint(const Shared& s, engine::Transform* group, float along) {
    const Vector3 size = s.content.startZone;
    GameObject* start = GameObject::Create("StartPoint", group);
    // The origin sits kCarHeight above the road because a car is put down on this very transform.
    start->transform()->SetPositionAndRotation(s.road.At(along, 0.0f, MissionTableBuilder::kCarHeight),
                                               s.road.Facing(along));
    auto* box = start->AddComponent<physics::BoxCollider>();
    box->SetTrigger(true);
    box->SetSize(size);
    // Takes the raised origin back out, so the trigger starts at road level. With a zone 3 high
    // the centre is 1.5 - 0.4 = 1.1 above the origin, and the box spans 0 to 3 above the road.
    box->SetCenter({0, size.y * 0.5f - MissionTableBuilder::kCarHeight, 0});
    box->SetEnabled(false);  // accepting the mission switches it on
    // The listener keeps an engine reference and tests it before use, since the trigger may fire
    // when the manager is already gone.
    Ref<MissionsManager> manager = &s.manager;
    start->AddComponent<OnObjectTrigger>()->OnPlayerEnter.AddListener([manager] {
        if (manager) manager->OnArrivedAtStartPoint();
    });
    // Road arrows on the start pad lead into it.
    GameObject* pad = SceneShapes::Box(start->transform(), "RoadArrows", s.road.At(along, 0.0f, 0.03f),
                                       s.road.Facing(along), {size.x * 0.6f, 0.02f, size.z},
                                       SceneShapes::Glow("RoadArrows", {1, 1, 1, 0.7f}), Solidity::Visual);
    pad->AddComponent<TrafficArows>();
    start->SetActive(false);
    return start;
}

// The gate tells the two kinds of car apart: the player's entry completes the mission, while an AI
// car's entry is only counted. It stays off until the mission starts, so driving through
// beforehand triggers nothing.
GameObject* BuildFinish(const Shared& s, engine::Transform* group, float along) {
    const Vector3 gate = s.content.finishGate;
    GameObject* finish = Zone(group, "Finish", s.road.At(along, 0.0f), s.road.Facing(along), gate);
    // Centred on the top edge of the gate and parented to it, so the banner appears and disappears
    // with the trigger.
    SceneShapes::Box(finish->transform(), "Banner", s.road.At(along, 0.0f, gate.y), s.road.Facing(along),
                     {gate.x, 0.6f, 0.3f}, SceneShapes::Glow("FinishBanner", {0.95f, 0.95f, 0.95f, 0.8f}),
                     Solidity::Visual);
    auto* trigger = finish->AddComponent<OnObjectTrigger>();
    Ref<MissionsManager> manager = &s.manager;
    trigger->OnPlayerEnter.AddListener([manager] {
        if (manager) manager->MissionCompleted();
    });
    trigger->OnAiEnter.AddListener([manager] {
        if (manager) manager->CountAiRaceEnd();
    });
    finish->SetActive(false);
    return finish;
}

// Places the crates row by row and appends their positions to `positions` in the order a player
// leaving the start meets them, which need not be the order of the rows.
GameObject* BuildProps(const Shared& s, engine::Transform* group, const MissionContent::Entry& entry,
                       std::vector<Vector3>& positions) {
    GameObject* props = GameObject::Create("Props", group);
    std::vector<std::pair<float, Vector3>> placed;
    const auto crate = SceneShapes::Paint("Crate", {0.6f, 0.42f, 0.2f});
    for (const MissionContent::Row& row : entry.breakables) {
        // The extra centimetre keeps the last crate when float steps overshoot `to` slightly: from
        // 100 to 120 every 5 places five crates. `every` must be positive, as it alone moves the
        // loop on.
        for (float along = row.from; along <= row.to + 0.01f; along += row.every) {
            // Half a metre up puts the base of a one-metre crate on the road.
            const Vector3 at = s.road.At(along, row.side, 0.5f);
            GameObject* prop =
                SceneShapes::Prop(props->transform(), Numbered("Crate", placed.size()), at, s.road.Facing(along),
                                  {1.0f, 1.0f, 1.0f}, PropModels::kCrate, crate, Solidity::Solid);
            prop->AddComponent<BreakableObjects>();
            // The sort key is the distance ahead of the start, not the place on the loop. On a
            // 1000 m loop with the start at 900, a crate at 950 gets 50 and one at 20 gets 120, so
            // the order holds across the seam.
            placed.push_back({s.road.Ahead(entry.start.along, along), at});
        }
    }
    std::sort(placed.begin(), placed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& p : placed) positions.push_back(p.second);
    props->SetActive(false);
    return props;
}

// Waypoint objects for one car's lane.
Objects LaneWaypoints(engine::Transform* parent, const std::vector<Vector3>& points) {
    Objects out;
    for (size_t i = 0; i < points.size(); ++i) {
        GameObject* w = GameObject::Create(Numbered("Waypoint", i), parent);
        w->transform()->SetPosition(points[i]);
        out.emplace_back(w);
    }
    return out;
}

struct CarLook {
    const char* name;
    const char* model;  // under assets/models/
};

CarLook LookOf(Car::Kind kind) {
    switch (kind) {
        case Car::Kind::Police: return {"Patrol", CarModels::kPolice};
        case Car::Kind::Target: return {"Target", CarModels::kTarget};
        // Leaves the switch for the shared return below, which also serves as the fallback for a
        // kind not listed here.
        case Car::Kind::Rival: break;
    }
    return {"Rival", CarModels::kRival};
}

// Loads and measures the model once, while the car itself is built each time the prefab is
// instantiated. The lambda owns copies of what it needs, including a share in the model, so the
// template can be used again for each attempt.
engine::Prefab CarTemplate(const Car& car, Objects waypoints, bool loop, int firstWaypoint) {
    const CarLook look = LookOf(car.kind);
    const std::shared_ptr<const model::Model> body = model::ModelLibrary::Get(look.model);
    vehicle::CarDefinition definition{.name = look.name, .ai = true, .aiMaximumSpeed = car.maxSpeed};
    // Without a loaded model the definition keeps its own dimensions, and the car is still built.
    if (body) CarDresser::Measure(*body, definition);
    return engine::Prefab(look.name, [definition, body, waypoints = std::move(waypoints), loop,
                                      firstWaypoint](engine::Transform* parent) {
        GameObject* go = vehicle::CarBuilder::Build(definition, parent);
        for (engine::Transform* wheel : CarDresser::Dress(go, body.get(), definition).wheels)
            CarDresser::FitRim(wheel, 0, "Rim");
        auto* ai = go->GetComponent<vehicle::AiCarController>();
        ai->waypoints = waypoints;
        ai->loop = loop;
        ai->currentWaypoint = firstWaypoint;
        return go;
    });
}

// The AI cars' spawn points, their routes and templates. Rivals race in their own lane to past
// the finish; patrols chase a lure kept on the player; a target drives round the map's road.
void BuildCars(const Shared& s, engine::Transform* group, const MissionContent::Entry& entry, Mission& m) {
    GameObject* container = GameObject::Create("AiCars", group);
    GameObject* routes = GameObject::Create("Routes", group);
    GameObject* lure = nullptr;
    // Without a finish the race length is one whole loop.
    const float raceLength = entry.finish ? s.road.Ahead(entry.start.along, entry.finish->along) : s.road.length();
    for (size_t i = 0; i < entry.cars.size(); ++i) {
        const Car& car = entry.cars[i];
        // `behind` counts back from the start: a start at 200 with 12 behind spawns the car at
        // 188, and a negative value would put it ahead.
        const float along = entry.start.along - car.behind;
        GameObject* spawn = GameObject::Create(Numbered("Spawn", i), container->transform());
        spawn->transform()->SetPositionAndRotation(s.road.At(along, car.side, MissionTableBuilder::kCarHeight),
                                                   s.road.Facing(along));
        switch (car.kind) {
            case Car::Kind::Rival: {
                GameObject* lane = GameObject::Create(Numbered("Lane", i), routes->transform());
                // Adding `behind` makes up for the car's own starting place, so that each rival's
                // lane ends kRunOut past the finish. With a start at 200, a finish at 700 and 12
                // behind, the lane runs 552 m from 188 to 740.
                const std::vector<Vector3> points =
                    s.road.Lane(along, raceLength + car.behind + MissionTableBuilder::kRunOut, car.side);
                // Point 0 of the lane is the spawn place itself, so the car heads for point 1
                // first. The route does not loop, as it ends beyond the finish.
                m.AiCars.push_back(CarTemplate(car, LaneWaypoints(lane->transform(), points), false, 1));
                break;
            }
            case Car::Kind::Police:
                if (!lure) {
                    // Only the mission's own patrols chase it: it stays off, and costs no
                    // frame, from one attempt's end to the next one's start.
                    lure = GameObject::Create("Lure", group);
                    lure->AddComponent<PursuitLure>();
                    lure->SetActive(false);
                    m.ObjectsToEnableOnStart.push_back(lure);
                    m.ObjectsToDisableOnEnd.push_back(lure);
                }
                // The patrols of a mission share one lure. Looping over a single waypoint keeps it
                // the current one even after a patrol reaches it.
                m.AiCars.push_back(CarTemplate(car, {Ref<GameObject>(lure)}, true, 0));
                break;
            case Car::Kind::Target:
                // Looking 5 m further on avoids a waypoint that is almost under the car: with 50 m
                // spacing and a spawn at 148, the search starts from 153 and picks the one at 200,
                // not the one at 150.
                m.AiCars.push_back(CarTemplate(car, s.road.waypoints(), true, s.road.WaypointAfter(along + 5.0f)));
                break;
        }
    }
    m.AiCarsSpawnPointsContainer = container;
    // The cars of an attempt leave with it, so that a retry does not meet them again.
    const Ref<GameObject> cars = container;
    // The spawn points are the container's first children and the cars of an attempt come after
    // them, so this count is where the cars begin. Adding another child to the container during
    // the build would break that.
    const int spawnPoints = static_cast<int>(entry.cars.size());
    m.OnEnd.AddListener([cars, spawnPoints] {
        if (!cars) return;
        engine::Transform* t = cars->transform();
        for (int i = spawnPoints; i < t->childCount(); ++i) {
            GameObject* spawned = t->GetChild(i)->gameObject();
            // Cars already on their way out are passed over, so they are not destroyed twice.
            if (!spawned->IsDestroying()) engine::Object::Destroy(spawned);
        }
    });
}

// The manager puts the arrow away when a mission starts, and nothing on the road shows where a
// race goes; so the arrow goes on guiding while it runs: to the finish, or in a chase to the car
// to be rammed.
void GuideWhileRunning(const Shared& s, Mission& m) {
    // Reads the record as filled so far, so it has to run after the end point is set and BuildCars
    // has added the cars and their container.
    const bool chase = m.MissionType == Types::ChaseAndDamage;
    if (!m.EndPoint && !chase) return;
    const Ref<MissionsManager> manager = &s.manager;
    const Ref<GameObject> end = m.EndPoint;
    const Ref<GameObject> cars = m.AiCarsSpawnPointsContainer;
    // Each car adds exactly one template and one spawn point, so this matches the number of spawn
    // points in the container.
    const int spawnPoints = static_cast<int>(m.AiCars.size());
    m.OnStart.AddListener([manager, end, cars, spawnPoints, chase] {
        if (!manager || !manager->arrow) return;
        GameObject* point = end.get();
        // The first child after the spawn points is the first car spawned. If no car is there yet,
        // the arrow falls back to the finish, or is left alone when there is none.
        if (chase && cars && cars->transform()->childCount() > spawnPoints)
            point = cars->transform()->GetChild(spawnPoints)->gameObject();
        if (point) manager->arrow->StartFollow(point);
    });
    m.OnEnd.AddListener([manager] {
        if (manager && manager->arrow) manager->arrow->StopFollow();
    });
}

// A mission starts from its start point, facing its way, whichever way the player drove in:
// the meeting points lie past the starts, so a player following the arrow arrives from ahead.
void LineUpOnStart(const Shared& s, Mission& m, int number) {
    const Ref<MissionsManager> manager = &s.manager;
    m.OnStart.AddListener([manager, number] {
        // `number` is the mission's index in the manager's table, not its ID, and the car is moved
        // only if that mission is the current one.
        if (manager && manager->CurrentMission == number) manager->MoveCarToMissionStartPoint();
    });
}

void BuildMission(const Shared& s, engine::Transform* root, size_t index, const MissionContent::Entry& entry,
                  MissionsGuide& guide) {
    GameObject* group = GameObject::Create(Numbered("Mission", index + 1), root);
    Mission m;
    m.ID = entry.id;
    m.MissionType = entry.type;
    m.PositionMustBe = entry.positionMustBe;
    m.DamageMustBeAbove = entry.damage;
    m.QuickJumpToStartPoint = entry.quickJump;
    // A time of zero or less in the content means the mission has no time limit.
    m.isTimeBased = entry.time > 0.0f;
    m.timeInSeconds = entry.time;

    GameObject* start = BuildStartPoint(s, group->transform(), entry.start.along);
    m.StartPoint = start;
    m.ObjectsToEnableOnAccepted = {start};
    m.ObjectsToDisableOnStart = {start};
    for (const auto& area : s.deadAreas) {
        // Dead areas are live from acceptance, so they already count on the drive to the start
        // point, whereas the finish, props and lure wait for the start itself.
        m.ObjectsToEnableOnAccepted.push_back(area);
        m.ObjectsToDisableOnEnd.push_back(area);
    }

    MissionsGuide::Route route;
    route.type = entry.type;
    route.timeBased = m.isTimeBased;
    route.quickJump = entry.quickJump;
    route.start = start->transform()->position();
    if (entry.finish) {
        GameObject* finish = BuildFinish(s, group->transform(), entry.finish->along);
        m.EndPoint = finish;
        m.ObjectsToEnableOnStart.push_back(finish);
        m.ObjectsToDisableOnEnd.push_back(finish);
        // This is the centre of the gate's trigger, half the gate's height above the road, and not
        // a point on the ground.
        route.finish = finish->transform()->position();
        route.course =
            s.road.Lane(entry.start.along,
                        s.road.Ahead(entry.start.along, entry.finish->along) + MissionTableBuilder::kRunOut, 0.0f);
    } else {
        // Stops one spacing short of the full loop, so the last point does not fall on the first:
        // on a 1000 m loop the course ends at 990 m.
        route.course = s.road.Lane(entry.start.along, s.road.length() - MissionTableBuilder::kCourseSpacing, 0.0f);
    }
    if (!entry.breakables.empty()) {
        GameObject* props = BuildProps(s, group->transform(), entry, route.breakables);
        m.ObjectsToEnableOnStart.push_back(props);
        m.ObjectsToDisableOnEnd.push_back(props);
    }
    BuildCars(s, group->transform(), entry, m);
    // The container exists only once BuildCars has run.
    route.aiCars = m.AiCarsSpawnPointsContainer;
    LineUpOnStart(s, m, static_cast<int>(index));
    GuideWhileRunning(s, m);

    // The listeners captured references and counts rather than `m` itself, so moving the record
    // into the table leaves them valid.
    s.manager.missions.push_back(std::move(m));
    guide.routes.push_back(std::move(route));
}

}  // namespace

void MissionTableBuilder::Build(const MissionContent& content, const DrivingSceneContext& scene,
                                MissionsManager& manager, engine::Transform* root, MissionsGuide& guide) {
    // Without a road nothing can be placed, so the manager's table and the guide's routes are left
    // untouched.
    if (!scene.roadPath) {
        engine::Debug::LogError("The driving scene has no road; it has no missions");
        return;
    }
    const Road road(*scene.roadPath, scene.roadWaypoints);
    // The dead areas are built here, ahead of the missions, because each mission copies them into
    // its lists.
    Shared shared{content, road, manager, BuildDeadAreas(content, road, root)};
    BuildMeetingPoints(shared, root);
    for (size_t i = 0; i < content.missions.size(); ++i) BuildMission(shared, root, i, content.missions[i], guide);
    guide.loop = road.Lane(0.0f, road.length() - kCourseSpacing, 0.0f);
}

}  // namespace scenes
