#pragma once
#include "platform/input/Input.h"
#include "platform/input/InputSystem.h"
#include "support/EngineTest.h"

// An engine with the input system on its simulated device.
class InputTest : public EngineTest {
protected:
    input::SimulatedInput& sim = input::InputSystem::Get().simulated();
};
