#pragma once
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/CarObject.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"

namespace scenes {

// The driving scene's map as content/driving_map.json describes it: a closed road (its
// centreline's control points, driven in their order), and what stands along it. Places along
// the road are metres from the first control point in the driving direction and metres to the
// side of the centreline (positive to the right).
class DrivingMap {
public:
    struct Place {
        float along = 0.0f;
        float side = 0.0f;
    };
    struct Prop {
        Place place;
        engine::Vector3 size{1.0f, 1.0f, 1.0f};
    };

    // Ground plan (x, z) of the centreline's control points.
    std::vector<engine::Vector2> roadPoints;
    float roadWidth = 12.0f;
    // Metres between two waypoints of the road.
    float waypointSpacing = 10.0f;
    // Ground beyond the road's outermost points, up to the boundary walls.
    float groundMargin = 80.0f;
    Place spawn;
    // Width, height and depth of a checkpoint gate across the road.
    engine::Vector3 checkpointGate{16.0f, 4.0f, 2.0f};
    // Size of the zone where a station refuels.
    engine::Vector3 fuelStationZone{10.0f, 4.0f, 14.0f};
    std::vector<Place> fuelStations;
    // Props a car knocks away.
    std::vector<Prop> breakables;
    // Props that break when the player taps them.
    std::vector<Prop> tappables;
    // Scenery along the road: a model (under assets/models/, the row's in turn) every `every`
    // metres from `from` to `to`, `side` metres from the centreline, each moved by up to
    // `jitter` metres and turned as its place along the row says (no randomness: a map always
    // looks the same). Spots that would stand on the road, in a mission's zone or route, or in
    // a station's bay are left empty (SceneryPlan).
    struct SceneryRow {
        // How each model is turned: its front to the road, any way at all, or across the road
        // (its x axis from side to side, a gantry spanning it).
        enum class Turn { FaceRoad, Free, AcrossRoad };
        std::vector<std::string> models;
        float from = 0.0f, to = 0.0f, every = 20.0f, side = 20.0f, jitter = 0.0f;
        Turn turn = Turn::FaceRoad;
    };
    std::vector<SceneryRow> scenery;
    // The class whose cars are handed out for distance driven.
    CarObject::CarClasses bonusCarClass = CarObject::CarClasses::A_Class;

    // Never throws: a missing or malformed file gives an empty map with error() saying what is
    // wrong and where.
    static DrivingMap Load(const std::filesystem::path& file);
    static DrivingMap Parse(std::string_view json, std::string_view sourceName);
    // content/driving_map.json under the game's assets.
    static std::filesystem::path DefaultFile();
    // A plain oval with nothing along it: what the scene drives on when the content is broken.
    static DrivingMap Plain();

    bool ok() const { return error_.empty(); }
    const std::string& error() const { return error_; }

private:
    std::string error_;
};

}  // namespace scenes
