#pragma once

namespace scenes {

struct DrivingSceneContext;
struct GarageSceneControls;

// A scene just built, with what its builders made for a player to use: the garage's controls
// for scene 0, the driving scene's context for scene 1. Handed to GameScenes::Options::onBuilt,
// so that a player from outside the scenes (the director) can find its way round them; valid
// only during the call (its parts are engine::Ref handles and may be copied).
struct BuiltScene {
    int buildIndex = -1;
    const GarageSceneControls* garage = nullptr;
    const DrivingSceneContext* driving = nullptr;
};

}  // namespace scenes
