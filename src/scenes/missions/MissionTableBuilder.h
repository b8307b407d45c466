#pragma once
#include "scenes/content/MissionContent.h"
#include "scenes/missions/MissionsGuide.h"

class MissionsManager;
namespace engine {
class Transform;
}

namespace scenes {

struct DrivingSceneContext;

// Puts the missions' content on the driving map: the meeting points and their marker, the dead
// areas, and for each mission its start point, finish line, AI cars with their routes and its
// breakable props, each switched on and off by the mission's lists. Fills in the manager's
// mission table and the guide's routes.
class MissionTableBuilder {
public:
    static void Build(const MissionContent& content, const DrivingSceneContext& scene, MissionsManager& manager,
                      engine::Transform* root, MissionsGuide& guide);

    // How far above the road a car is put down, so that it settles on its wheels.
    static constexpr float kCarHeight = 0.4f;
    // Metres between two points of a course.
    static constexpr float kCourseSpacing = 10.0f;
    // How far past the finish rivals drive (and the guide's course runs) before stopping.
    static constexpr float kRunOut = 40.0f;
};

}  // namespace scenes
