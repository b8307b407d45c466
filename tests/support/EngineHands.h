#pragma once
#include <memory>

#include "autoplay/Hand.h"
#include "platform/input/InputSystem.h"
#include "platform/input/SimulatedInput.h"

namespace test_support {

// Scripted hands on the running engine's own simulated input device (which the engine keeps;
// the hands only borrow it), so what they do reaches the game as a test's clicks do.
inline std::shared_ptr<autoplay::Hand> EngineHands() {
    std::shared_ptr<input::SimulatedInput> device(std::shared_ptr<void>(), &input::InputSystem::Get().simulated());
    return std::make_shared<autoplay::Hand>(device);
}

}  // namespace test_support
