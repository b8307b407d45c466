#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/physics/TriggerListener.h"

namespace legacy {
class CameraManager;
}

// A zone round a trailer: while the player's car is inside it the camera manager holds a fixed
// camera, and the first entry shows the course and takes away the hint arrow.
class TrailerCamera : public engine::Component, public physics::ITriggerListener {
public:
    engine::Ref<legacy::CameraManager> manager;
    int cameraIndex = 1;
    engine::Ref<engine::GameObject> helpArrow;
    engine::Ref<engine::GameObject> checkPoints;

    void Start() override;
    void OnTriggerEnter(physics::Collider& other) override;
    void OnTriggerExit(physics::Collider& other) override;
};
