#pragma once

namespace scenes {

struct DrivingSceneContext;

// The driving scene's read-outs: the frame time in the top-left corner (switched by the pause
// menu's FPS button, kept under "ShowFPS"), and a STATS button in the pause menu that opens the
// play statistics (read afresh at every opening); and the bridge that counts the missions'
// results into them.
class StatisticsScreenBuilder {
public:
    static void Build(DrivingSceneContext& scene);
};

}  // namespace scenes
