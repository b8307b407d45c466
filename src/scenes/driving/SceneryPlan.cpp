/*
 * Decides where roadside models stand, without creating any objects. Make walks each scenery row
 * along the road, shifts and turns each spot by Wobble, and keeps it only if it passes Clear and
 * Crowded. Kept spots count against later ones, so the order of the rows decides who gets a
 * contested place.
 */
#include "scenes/driving/SceneryPlan.h"

#include <cmath>
#include <cstdint>

#include "scenes/content/DrivingMap.h"
#include "scenes/driving/KeepClear.h"
#include "scenes/driving/RoadPath.h"

namespace scenes {

namespace {

using engine::Vector3;

// A number from -1 to 1 that looks unrelated for neighbouring spots (an integer hash, not a
// generator: the spot's place alone decides it).
float Wobble(uint32_t row, uint32_t spot, uint32_t which) {
    uint32_t h = row * 0x9E3779B1u ^ spot * 0x85EBCA77u ^ which * 0xC2B2AE3Du;
    h ^= h >> 16;
    h *= 0x7FEB352Du;
    h ^= h >> 15;
    h *= 0x846CA68Bu;
    h ^= h >> 16;
    // The low 16 bits give the range: 0 becomes -1 and 65535 becomes 65535 / 32767.5 - 1 = 1.
    return static_cast<float>(h & 0xFFFFu) / 32767.5f - 1.0f;
}

// Degrees from +z towards +x: a direction along +z gives 0, one along +x gives 90.
float YawOf(Vector3 direction) { return std::atan2(direction.x, direction.z) * 57.2957795f; }

bool Clear(const KeepClear& clear, const SceneryPlan::Shape& shape, Vector3 at, float yaw) {
    if (shape.solids.empty()) return clear.Clear(at, shape.radius);
    const float r = yaw / 57.2957795f, c = std::cos(r), s = std::sin(r);
    for (const SceneryPlan::Shape::Circle& solid : shape.solids) {
        // Turned about the vertical as the engine turns: +z towards +x for a positive yaw.
        const Vector3 centre = at + Vector3{solid.x * c + solid.z * s, 0.0f, -solid.x * s + solid.z * c};
        if (!clear.Clear(centre, solid.radius)) return false;
    }
    return true;
}

float Turned(const DrivingMap::SceneryRow& row, const RoadPath& path, float at, Vector3 place, uint32_t r, uint32_t n) {
    using Turn = DrivingMap::SceneryRow::Turn;
    switch (row.turn) {
        case Turn::FaceRoad: {
            const Vector3 towardRoad = path.PointAt(at) - place;
            // A place on the centreline itself has no direction towards the road, so the road's
            // own direction stands in.
            return towardRoad.magnitude() > 1e-3f ? YawOf(towardRoad) : YawOf(path.DirectionAt(at));
        }
        case Turn::AcrossRoad: return YawOf(path.DirectionAt(at));
        case Turn::Free: break;
    }
    // Anywhere from -180 to 180 degrees. The 2 keeps the turn unrelated to the shifts, which use 0
    // and 1.
    return 180.0f * Wobble(r, n, 2);
}

bool Crowded(const std::vector<SceneryPlan::Spot>& taken, Vector3 at, float radius) {
    for (const SceneryPlan::Spot& s : taken)
        if (std::hypot(s.position.x - at.x, s.position.z - at.z) < s.radius + radius) return true;
    return false;
}

}  // namespace

std::vector<SceneryPlan::Spot> SceneryPlan::Make(const DrivingMap& map, const RoadPath& path, const KeepClear& clear,
                                                 const std::function<Shape(const std::string&)>& shapeOf) {
    std::vector<Spot> spots;
    for (size_t r = 0; r < map.scenery.size(); ++r) {
        const DrivingMap::SceneryRow& row = map.scenery[r];
        uint32_t n = 0;
        // The extra millimetre keeps the last spot when rounding carries along just past row.to. n
        // goes up for skipped spots too, so leaving one out does not change the model or wobble of
        // those after it. row.every must be above 0 for the loop to end.
        for (float along = row.from; along <= row.to + 1e-3f; along += row.every, ++n) {
            const std::string& model = row.models[n % row.models.size()];
            const Shape shape = shapeOf(model);
            if (shape.radius <= 0.0f) continue;
            const float at = along + row.jitter * Wobble(static_cast<uint32_t>(r), n, 0);
            // With side 8 and jitter 2 the spot lands between 6 and 10 metres out.
            const float side = row.side + row.jitter * Wobble(static_cast<uint32_t>(r), n, 1);
            const Vector3 place = path.Place(at, side);
            const float yaw = Turned(row, path, at, place, static_cast<uint32_t>(r), n);
            if (!Clear(clear, shape, place, yaw) || Crowded(spots, place, shape.radius)) continue;
            spots.push_back({model, place, yaw, shape.radius});
        }
    }
    return spots;
}

}  // namespace scenes
