#pragma once
#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Vector2.h"
#include "platform/input/InputSystem.h"
#include "platform/input/SimulatedInput.h"
#include "platform/ui/RectTransform.h"
#include "support/MouseClick.h"

namespace test_support {

// The interface element at a scene path ("GarageCanvas/Garage/PlayButton"), when it is shown.
inline engine::GameObject* Shown(const std::string& path) {
    engine::GameObject* object = engine::GameObject::Find(path);
    return object && object->activeInHierarchy() ? object : nullptr;
}

// The middle of a shown element on the screen, where a player presses it.
inline engine::Vector2 CentreOf(engine::GameObject& element) {
    return element.GetComponent<ui::RectTransform>()->screenRect().center();
}

// A mouse click in the middle of the element at `path`, through the real pointer path: what lies
// on top there takes it. False when the element is missing or hidden (nothing is clicked then).
inline bool ClickOn(engine::Engine& engine, const std::string& path) {
    engine::GameObject* element = Shown(path);
    if (!element) return false;
    MouseClick(engine, CentreOf(*element));
    return true;
}

// A mouse drag from `from` to `to` in even steps, one frame each, then the release.
inline void MouseDrag(engine::Engine& engine, engine::Vector2 from, engine::Vector2 to, int steps = 10) {
    input::SimulatedInput& mouse = input::InputSystem::Get().simulated();
    mouse.MovePointer(from);
    mouse.PressMouseButton(0);
    engine.RunFrames(1);
    for (int i = 1; i <= steps; ++i) {
        mouse.MovePointer(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
        engine.RunFrames(1);
    }
    mouse.ReleaseMouseButton(0);
    engine.RunFrames(1);
}

}  // namespace test_support
