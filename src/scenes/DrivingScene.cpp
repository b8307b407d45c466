#include "scenes/DrivingScene.h"

#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"

namespace scenes {

std::any DrivingScene::Prepare() { return {}; }

void DrivingScene::Build(engine::Scene&, std::any&, bool) {
    engine::GameObject* cameraObject = engine::GameObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->AddComponent<engine::Camera>();
}

}  // namespace scenes
