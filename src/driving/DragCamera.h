#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

class CameraMove;

// Lets screen controls switch the orbit camera's dragging on and off.
class DragCamera : public engine::Component {
public:
    engine::Ref<CameraMove> cm;

    static constexpr const char* kOrbitCameraName = "Camera-4-Orbit";

    void Start() override;
    void EnableDrag(bool state);

private:
    engine::Routine FindCamera();
};
