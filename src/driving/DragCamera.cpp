#include "driving/DragCamera.h"

#include "driving/CameraMove.h"
#include "platform/engine/GameObject.h"

void DragCamera::Start() { StartRoutine(FindCamera()); }

// At the end of the frame: the orbit camera may be made by a builder that runs after this one.
engine::Routine DragCamera::FindCamera() {
    co_await engine::EndOfFrame();
    if (cm) co_return;
    if (engine::GameObject* orbit = engine::GameObject::Find(kOrbitCameraName)) cm = orbit->GetComponent<CameraMove>();
    if (!cm) SetEnabled(false);
}

void DragCamera::EnableDrag(bool state) {
    if (cm) cm->canDrag = state;
}
