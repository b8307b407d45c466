/*
 * Lends the player's car a fixed camera while it is inside the trigger. Start finds the manager
 * that both trigger handlers need; entry activates cameraIndex and bars camera changes, and exit
 * returns to camera 0 and allows them again.
 */
#include "driving/TrailerCamera.h"

#include "platform/engine/Find.h"
#include "platform/engine/GameObject.h"
#include "platform/legacy/CameraManager.h"
#include "platform/physics/Collider.h"

void TrailerCamera::Start() {
    if (checkPoints) checkPoints->SetActive(false);
    manager = engine::FindObjectOfType<legacy::CameraManager>();
}

void TrailerCamera::OnTriggerEnter(physics::Collider& other) {
    if (!other.CompareTag("Player")) return;
    if (manager) {
        manager->ActivateCamera(cameraIndex);
        manager->canChangeCamera = false;
    }
    if (checkPoints) checkPoints->SetActive(true);
    if (helpArrow) engine::Object::Destroy(helpArrow.get());
}

void TrailerCamera::OnTriggerExit(physics::Collider& other) {
    if (!other.CompareTag("Player")) return;
    if (!manager) return;
    manager->ActivateCamera(0);
    manager->canChangeCamera = true;
}
