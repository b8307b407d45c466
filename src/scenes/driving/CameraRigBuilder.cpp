/*
 * Puts two views under one camera manager: the chase camera from the context and an orbit camera
 * made here, which starts switched off. The VIEW button steps the manager to its next camera. The
 * context is read once, so its chase camera and canvas have to be set before Build runs.
 */
#include "scenes/driving/CameraRigBuilder.h"

#include "driving/CameraMove.h"
#include "driving/DragCamera.h"
#include "platform/audio/AudioListener.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/legacy/CameraManager.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/Widgets.h"
#include "scenes/driving/DrivingSceneContext.h"
#include "scenes/layout/UiLayout.h"

namespace scenes {

namespace {

using engine::GameObject;

GameObject* BuildOrbitCamera() {
    GameObject* eye = GameObject::Create(DragCamera::kOrbitCameraName);
    eye->SetActive(false);  // the chase camera is the first view
    eye->SetTag("MainCamera");
    eye->AddComponent<engine::Camera>();
    eye->AddComponent<audio::AudioListener>();
    auto* orbit = eye->AddComponent<CameraMove>();
    // Starts at 7, inside the zoom limits of 4 and 14 set below.
    orbit->distance = 7.0f;
    orbit->minDistance = 4.0f;
    orbit->maxDistance = 14.0f;
    orbit->pinchSpeed = 0.05f;
    orbit->yOffset = 1.0f;
    orbit->xSpeed = 10.0f;
    orbit->ySpeed = 6.0f;
    orbit->newXValue = 0.0f;
    // On all the time: the orbit follows the car only while it may take input.
    orbit->canDrag = true;
    return eye;
}

}  // namespace

void CameraRigBuilder::Build(DrivingSceneContext& scene) {
    render::RenderSystem::Get();
    GameObject* chase = scene.chaseCamera ? scene.chaseCamera->gameObject() : nullptr;
    GameObject* orbit = BuildOrbitCamera();
    auto* cameras = GameObject::Create("CameraManager")->AddComponent<legacy::CameraManager>();
    // The chase camera is first in the list, in step with the orbit camera starting inactive.
    cameras->cameras = {chase, orbit};
    // Without a canvas there is no button, but the manager already has its list.
    if (!scene.canvas) return;
    ui::Button* view =
        UiLayout::Button(scene.canvas->transform(), "ViewButton", "VIEW", {1.0f, 1.0f}, {-250, -40}, {100, 40});
    view->onClick.AddListener(cameras, &legacy::CameraManager::NextCamera);
}

}  // namespace scenes
