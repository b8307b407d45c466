#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "missions/MissionsManager.h"
#include "platform/engine/Vector3.h"

namespace scenes {

// The driving scene's missions as content/missions.json describes them, in mission order. Places
// are on the driving map's road: metres along it from its first control point in the driving
// direction (wrapping round the loop) and metres to the right of its centreline.
class MissionContent {
public:
    struct Place {
        float along = 0.0f;
        float side = 0.0f;
    };
    struct Car {
        enum class Kind { Rival, Police, Target };
        Kind kind = Kind::Rival;
        float side = 0.0f;
        float behind = 0.0f;  // metres behind the start; negative is ahead of it
        float maxSpeed = 60.0f;
    };
    // Props from `from` to `to` along the road, one every `every` metres, at `side`.
    struct Row {
        float from = 0.0f;
        float to = 0.0f;
        float every = 10.0f;
        float side = 0.0f;
    };
    struct DeadArea {
        Place place;
        engine::Vector3 size{30.0f, 4.0f, 30.0f};
    };
    struct Entry {
        std::string id;
        MissionsManager::MissionsTypes type = MissionsManager::MissionsTypes::Race;
        Place start;
        std::optional<Place> finish;
        int positionMustBe = 1;
        float damage = 70.0f;
        float time = 0.0f;  // seconds of countdown; 0 for none
        bool quickJump = false;
        std::vector<Car> cars;
        std::vector<Row> breakables;
    };

    std::vector<Place> meetingPoints;
    engine::Vector3 meetingZone{16.0f, 4.0f, 10.0f};
    engine::Vector3 startZone{16.0f, 4.0f, 10.0f};
    engine::Vector3 finishGate{22.0f, 5.0f, 3.0f};
    std::vector<DeadArea> deadAreas;
    std::vector<Entry> missions;

    // Never throws: a missing or malformed file gives no missions, with error() saying what is
    // wrong and where.
    static MissionContent Load(const std::filesystem::path& file);
    static MissionContent Parse(std::string_view json, std::string_view sourceName);
    // content/missions.json under the game's assets.
    static std::filesystem::path DefaultFile();

    // The kind's name as the content writes it ("Race", "BreakObjects", ...).
    static std::string_view TypeName(MissionsManager::MissionsTypes type);

    bool ok() const { return error_.empty(); }
    const std::string& error() const { return error_; }

private:
    std::string error_;
};

}  // namespace scenes
