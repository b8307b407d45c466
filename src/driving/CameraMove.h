#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/input/Touch.h"

// An orbit camera round a target: one finger turns it, two fingers pinch it nearer or further,
// the mouse wheel zooms. The garage's showroom and the driving scene (round the player's car)
// both use it.
class CameraMove : public engine::Component {
public:
    // The object orbited (its transform's position); a handle, so a destroyed car simply stops the orbit.
    engine::Ref<engine::GameObject> target;
    float distance = 1.5f;
    // Blend toward the computed place each frame, as a fraction clamped to 0..1 (1 or more: exact).
    int cameraSpeed = 5;
    float xSpeed = 175.0f;
    float ySpeed = 75.0f;
    float pinchSpeed = 0.0f;
    float lastDist = 0.0f;
    float curDist = 0.0f;
    int yMinLimit = 10;
    int yMaxLimit = 80;
    int xLimMin = -90;
    int xLimMax = 140;
    float minDistance = 0.5f;
    float maxDistance = 1.5f;
    float x = 0.0f;  // degrees about the vertical axis
    float y = 0.0f;  // elevation, degrees
    input::Touch touch;
    bool canDrag = false;
    bool isGarage = false;
    float newXValue = -15.0f;
    float yOffset = 0.0f;

    void Start() override;
    void LateUpdate() override;

    static float ClampAngle(float angle, float min, float max);

private:
    engine::Routine Begin();
    void TakeInput();
    void Place();
};
