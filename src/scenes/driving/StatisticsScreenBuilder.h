#pragma once

namespace scenes {

struct DrivingSceneContext;

// The driving scene's read-outs: the frame time in the top-left corner, and a STATS button in
// the pause menu that opens the play statistics (read afresh at every opening); and the bridge
// that counts the missions' results into them.
class StatisticsScreenBuilder {
public:
    static void Build(DrivingSceneContext& scene);
};

}  // namespace scenes
