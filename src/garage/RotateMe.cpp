/*
 * Finds the average centre of the enabled renderers once at start, then turns the object about
 * that fixed world point each frame.
 */
#include "garage/RotateMe.h"

#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/render/Renderer.h"

void RotateMe::Start() {
    engine::Vector3 sum{};
    int count = 0;
    for (render::Renderer* renderer : GetComponentsInChildren<render::Renderer>()) {
        if (!renderer->enabled()) continue;
        sum = sum + renderer->bounds().center;
        ++count;
    }
    if (count == 0) {
        // Nothing drawn: turn about the object's own place rather than about an undefined point.
        engine::Debug::LogWarning("RotateMe on " + gameObject()->name() + " has no renderer; it turns about itself");
        center_to_ratate = transform()->position();
        return;
    }
    // Two centres at x = 2 and x = 4 give 6 * 0.5 = 3.
    center_to_ratate = sum * (1.0f / static_cast<float>(count));
}

void RotateMe::Update() {
    const float dt = engine::Time::deltaTime();
    // Scaling by frame time keeps the speed independent of frame rate: 0.1 s turns 1 degree here
    // and 1.5 below.
    transform()->RotateAround(center_to_ratate, engine::Vector3::up(), kUpDegreesPerSecond * dt);
    transform()->RotateAround(center_to_ratate, engine::Vector3::forward(), kForwardDegreesPerSecond * dt);
}
