/*
 * Gathers the ground that scenery must leave free and tests round footprints against it. The road
 * is held as points sampled along its centreline, the rest as turned rectangles, and both are
 * judged in plan with height ignored. Setting the road again replaces it, while boxes add up.
 */
#include "scenes/driving/KeepClear.h"

#include <algorithm>
#include <cmath>

#include "scenes/content/DrivingMap.h"
#include "scenes/content/MissionContent.h"
#include "scenes/driving/RoadPath.h"

namespace scenes {

namespace {

using engine::Vector3;

constexpr float kRoadStep = 2.0f;  // metres between the centreline's checked points

float FlatDistance(Vector3 a, Vector3 b) { return std::hypot(a.x - b.x, a.z - b.z); }

// A box on the road's own terms: `along` and `side` its middle, its width across the road.
void AddOnRoad(KeepClear& k, const RoadPath& path, float along, float side, float width, float depth) {
    k.Box(path.Place(along, side), path.DirectionAt(along), width, depth);
}

}  // namespace

void KeepClear::Road(const RoadPath& path, float clearance) {
    road_ = path.Sample(kRoadStep);
    roadClearance_ = clearance;
}

void KeepClear::Box(Vector3 centre, Vector3 forward, float width, float depth) {
    forward.y = 0.0f;
    // A direction with no flat part, such as straight up, cannot be normalised, so the box falls
    // back to the default forward.
    forward = forward.magnitude() > 1e-4f ? forward.normalized() : Vector3::forward();
    areas_.push_back({centre, forward, width * 0.5f, depth * 0.5f});
}

bool KeepClear::Clear(Vector3 at, float radius) const {
    // The centreline's points lie at most half a step apart from any point of it.
    const float road = roadClearance_ + radius + kRoadStep * 0.5f;
    // For a clearance of 9 and a radius of 2 the limit is 12 metres, the last one making up for
    // the gaps between points.
    for (const Vector3& p : road_)
        if (FlatDistance(p, at) < road) return false;
    for (const Area& a : areas_) {
        const Vector3 d = at - a.centre;
        const Vector3 across{a.forward.z, 0.0f, -a.forward.x};
        // How far the point lies beyond the box's side, zero when within it. Gaps of 3 across and
        // 4 along put it 5 metres from the corner, so a radius of 5 still passes.
        const float x = std::max(0.0f, std::fabs(Vector3::Dot(d, across)) - a.halfWidth);
        const float z = std::max(0.0f, std::fabs(Vector3::Dot(d, a.forward)) - a.halfDepth);
        if (std::hypot(x, z) < radius) return false;
    }
    return true;
}

KeepClear KeepClear::For(const DrivingMap& map, const RoadPath& path, const MissionContent& missions) {
    KeepClear k;
    k.Road(path, map.roadWidth * 0.5f + kRoadMargin);
    for (const DrivingMap::Place& station : map.fuelStations) {
        // The bay and the way from the road into it.
        const float outer = std::fabs(station.side) + map.fuelStationZone.x * 0.5f + 4.0f;
        // The box runs from the centreline to the outer edge on the station's side. With side -12
        // and a zone 8 wide, outer is 20 and the middle is at -10, covering 0 to -20.
        const float sign = station.side >= 0.0f ? 1.0f : -1.0f;
        AddOnRoad(k, path, station.along, sign * outer * 0.5f, outer, map.fuelStationZone.z + 8.0f);
    }
    for (const auto* props : {&map.breakables, &map.tappables})
        for (const DrivingMap::Prop& p : *props)
            AddOnRoad(k, path, p.place.along, p.place.side, p.size.x + 3.0f, p.size.z + 3.0f);
    for (const MissionContent::Place& p : missions.meetingPoints)
        AddOnRoad(k, path, p.along, p.side, missions.meetingZone.x, missions.meetingZone.z);
    for (const MissionContent::DeadArea& a : missions.deadAreas)
        AddOnRoad(k, path, a.place.along, a.place.side, a.size.x + 4.0f, a.size.z + 4.0f);
    for (const MissionContent::Entry& m : missions.missions) {
        AddOnRoad(k, path, m.start.along, m.start.side, missions.startZone.x, missions.startZone.z);
        if (m.finish) AddOnRoad(k, path, m.finish->along, m.finish->side, missions.finishGate.x, missions.finishGate.z);
        // The small allowance keeps the row's last prop when float steps overshoot slightly. The
        // spacing must be above zero, or the loop would not end.
        for (const MissionContent::Row& row : m.breakables)
            for (float along = row.from; along <= row.to + 0.01f; along += row.every)
                AddOnRoad(k, path, along, row.side, 4.0f, 4.0f);
    }
    return k;
}

}  // namespace scenes
