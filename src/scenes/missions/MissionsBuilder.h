#pragma once

class MissionsManager;

namespace scenes {

struct DrivingSceneContext;

// The missions of the driving scene: the missions manager with its mission table from
// content/missions.json, the screens, the map's mission places, the bridge that pays for hits on
// breakable props, and the free-drive checkpoint course's component on the cars. The game manager
// gets the manager to start in missions mode; the scene's context gets the missions' guide.
class MissionsBuilder {
public:
    static MissionsManager* Build(DrivingSceneContext& scene);
};

}  // namespace scenes
