#pragma once
#include "platform/engine/Engine.h"
#include "platform/engine/Vector2.h"
#include "platform/input/InputSystem.h"
#include "platform/input/SimulatedInput.h"

namespace test_support {

// A click as a player makes it with the mouse: there, down, a frame, up, a frame.
inline void MouseClick(engine::Engine& engine, engine::Vector2 at) {
    input::SimulatedInput& mouse = input::InputSystem::Get().simulated();
    mouse.MovePointer(at);
    mouse.PressMouseButton(0);
    engine.RunFrames(1);
    mouse.ReleaseMouseButton(0);
    engine.RunFrames(1);
}

}  // namespace test_support
