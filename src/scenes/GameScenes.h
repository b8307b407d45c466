#pragma once

namespace scenes {

// Registers the game's two scenes with the engine: 0, the garage and main menu; 1, the
// driving scene.
class GameScenes {
public:
    struct Options {
        bool autoplay = false;  // add the scripted player to each scene
    };
    static void Register(Options options);

    static constexpr int kGarage = 0;
    static constexpr int kDriving = 1;
};

}  // namespace scenes
