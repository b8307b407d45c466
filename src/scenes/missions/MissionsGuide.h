#pragma once
#include <optional>
#include <vector>

#include "missions/MissionsManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Vector3.h"
#include "scenes/missions/MissionControls.h"

namespace scenes {

// What the missions' builder knows about each mission beyond its record: where its course
// runs and what stands on it. The scripted player reads it as a player reads the map.
struct MissionsGuide {
    struct Route {
        MissionsManager::MissionsTypes type = MissionsManager::MissionsTypes::Race;
        bool timeBased = false;
        bool quickJump = false;
        engine::Vector3 start;
        std::optional<engine::Vector3> finish;
        // The road from the start to a little past the finish (without a finish, once round
        // the loop from the start).
        std::vector<engine::Vector3> course;
        // The breakable props of the mission, in the order the course meets them.
        std::vector<engine::Vector3> breakables;
        // Where the mission's AI cars appear (and live).
        engine::Ref<engine::GameObject> aiCars;
    };

    engine::Ref<MissionsManager> manager;
    MissionControls controls;
    std::vector<Route> routes;  // index = mission number
    // The whole road loop in driving order.
    std::vector<engine::Vector3> loop;
};

}  // namespace scenes
