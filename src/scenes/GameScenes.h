#pragma once
#include <functional>

#include "scenes/BuiltScene.h"

namespace scenes {

// Registers the game's two scenes with the engine: 0, the garage and main menu; 1, the
// driving scene.
class GameScenes {
public:
    struct Options {
        // Hears each scene as soon as it is built, with its controls: how a player from outside
        // the scenes (the director) attaches to them. The scenes are the same with or without it.
        std::function<void(const BuiltScene&)> onBuilt;
    };
    static void Register(Options options = {});

    static constexpr int kGarage = 0;
    static constexpr int kDriving = 1;
};

}  // namespace scenes
