#include "scenes/GarageScene.h"

#include "core/MainUtility.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"

namespace scenes {

std::any GarageScene::Prepare() { return {}; }

void GarageScene::Build(engine::Scene&, std::any&, bool) {
    engine::GameObject* cameraObject = engine::GameObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->AddComponent<engine::Camera>();
    cameraObject->AddComponent<MainUtility>();
}

}  // namespace scenes
