#pragma once
#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Vector3.h"

namespace legacy {
class CameraManager;
class Horn;
class SteeringWheel;
class VehicleController;
}  // namespace legacy
namespace render {
class Sprite;
}
namespace ui {
class Image;
}

enum class InputType { Keyboard = 0, Mobile = 1 };

// The older car template's controls: keyboard, on-screen buttons, its steering wheel or the
// device's tilt become throttle, steering and hand brake for its vehicle controller.
class InputSystem : public engine::Component {
public:
    InputType controllType = InputType::Keyboard;
    engine::Ref<legacy::VehicleController> controller;
    bool autoSwitch = false;
    float motorInput = 0.0f;
    float steerInput = 0.0f;
    bool handBrake = false;
    bool reversing = false;
    engine::Ref<ui::Image> reverseImage;
    std::shared_ptr<render::Sprite> reverseOffSprite;
    std::shared_ptr<render::Sprite> reverseOnSprite;
    engine::Ref<legacy::SteeringWheel> steeringWheel;
    bool sWheelControl = false;
    engine::Ref<engine::GameObject> sWheel;
    engine::Ref<engine::GameObject> arrowKeys;
    float accelSensibility = 10.0f;
    float accelSmooth = 0.5f;
    engine::Vector3 curAc;
    float GetAxisH = 0.0f;
    bool accelInput = false;
    engine::Ref<legacy::Horn> hornComponent;
    engine::Ref<legacy::CameraManager> camManager;

    // The control choice the template's selection screen stores: 0 wheel, 1 arrows, 3 tilt.
    static constexpr const char* kControlTypeKey = "ControlType";
    static constexpr float kTiltDeadZone = 0.2f;

    void Start() override;
    void Update() override;

    // The on-screen buttons' actions.
    void Throttle();
    void ThrottleRelease();
    void Steer(bool right);
    void SteerRelease();
    void Brake(bool state);
    void ToggleReversing();

private:
    engine::Routine Begin();
    void ReadKeyboard();
    void ShowReverse();
    float Forward() const { return reversing ? -1.0f : 1.0f; }
};
