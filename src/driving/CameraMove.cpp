/*
 * Orbits a camera round a target from touch and mouse input. Start launches a routine that settles
 * the target and the opening heading after a short wait; from then on LateUpdate turns input into
 * the angles x and y and a distance, and places the camera from those three values.
 */
#include "driving/CameraMove.h"

#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Mathf.h"
#include "platform/engine/Transform.h"
#include "platform/input/Input.h"
#include "platform/physics/RigidBody.h"

using engine::Vector3;
using input::Input;
using input::TouchPhase;

void CameraMove::Start() { StartRoutine(Begin()); }

engine::Routine CameraMove::Begin() {
    const Vector3 angles = transform()->eulerAngles();
    x = angles.y;
    y = angles.x;
    if (auto* body = GetComponent<physics::RigidBody>()) body->SetFreezeRotation(true);
    co_await engine::WaitForSeconds(0.3f);
    if (!isGarage) {
        engine::GameObject* player = engine::GameObject::FindWithTag("Player");
        target = player;
    }
    // Replaces the heading taken from the scene, in the garage as well, so any turn made during
    // the 0.3 s wait is dropped; the elevation y is kept.
    x = newXValue;
}

// After the cars have moved this frame, so the orbit never trails its target by a frame.
void CameraMove::LateUpdate() {
    // With canDrag off the camera also stops following its target, because Place is skipped along
    // with the input.
    if (!canDrag || !target || !GetComponent<engine::Camera>()) return;
    TakeInput();
    Place();
}

void CameraMove::TakeInput() {
    // The wheel step scales with the distance: at 1.0 an axis value of 0.1 adds 0.1, at 0.5 only
    // 0.05.
    distance =
        engine::Mathf::Clamp(distance + Input::GetAxis("Mouse ScrollWheel") * distance, minDistance, maxDistance);
    const int touches = Input::touchCount();
    if (touches == 1) {
        const input::Touch first = Input::GetTouch(0);
        if (first.phase == TouchPhase::Moved) {
            touch = first;
            x += touch.deltaPosition.x * xSpeed * 0.02f;
            y -= touch.deltaPosition.y * ySpeed * 0.02f;
        }
    }
    if (touches > 1) {
        const input::Touch a = Input::GetTouch(0), b = Input::GetTouch(1);
        if (a.phase == TouchPhase::Moved || b.phase == TouchPhase::Moved) {
            curDist = (a.position - b.position).magnitude();
            const float spread = (a.deltaPosition - b.deltaPosition).magnitude();
            distance += (curDist > lastDist ? 1.0f : -1.0f) * spread * pinchSpeed / 10.0f;
            lastDist = curDist;
        }
    }
    if (touches == 2) {
        x += Input::GetAxis("Mouse X") * xSpeed * 0.02f;
        y -= Input::GetAxis("Mouse Y") * ySpeed * 0.02f;
    }
    y = ClampAngle(y, static_cast<float>(yMinLimit), static_cast<float>(yMaxLimit));
}

void CameraMove::Place() {
    const engine::Quaternion rotation = engine::Quaternion::Euler(y, x, 0.0f);
    const Vector3 goal =
        rotation * Vector3{0.0f, 0.0f, -distance} + target->transform()->position() + Vector3{0.0f, yOffset, 0.0f};
    // The default speed of 5 clamps to 1, which puts the camera exactly on the goal; 0 leaves its
    // position alone while the rotation still changes.
    const float blend = engine::Mathf::Clamp01(static_cast<float>(cameraSpeed));
    transform()->SetPosition(Vector3::Lerp(transform()->position(), goal, blend));
    transform()->SetRotation(rotation);
}

float CameraMove::ClampAngle(float angle, float min, float max) {
    // Takes off one full turn at most before clamping: -370 becomes -10, which limits of 10 and 80
    // raise to 10.
    if (angle < -360.0f) angle += 360.0f;
    if (angle > 360.0f) angle -= 360.0f;
    return engine::Mathf::Clamp(angle, min, max);
}
