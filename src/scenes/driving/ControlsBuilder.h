#pragma once

namespace scenes {

struct DrivingSceneContext;

// The on-screen driving controls (steering on the left, pedals on the right, the hand brake and
// the nitro above them) and the controls settings screen: steering wheel, touch buttons or tilt,
// swapping the two sides, and manual gears. Needs the context's canvas; fills in its controls.
class ControlsBuilder {
public:
    static void Build(DrivingSceneContext& scene);
};

}  // namespace scenes
