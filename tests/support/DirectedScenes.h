#pragma once
#include "autoplay/Director.h"
#include "scenes/GameScenes.h"
#include "support/EngineHands.h"

namespace test_support {

// Registers the game's scenes with the scripted player (the director, as `--autoplay` has it)
// attached through their hook, playing through the engine's simulated input. Returns it.
inline autoplay::Director* RegisterDirectedScenes() {
    scenes::GameScenes::Options options;
    autoplay::Director* director = autoplay::Director::Attach(options, EngineHands());
    scenes::GameScenes::Register(options);
    return director;
}

}  // namespace test_support
