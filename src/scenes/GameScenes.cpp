#include "scenes/GameScenes.h"

#include "platform/engine/SceneManager.h"
#include "scenes/DrivingScene.h"
#include "scenes/GarageScene.h"

namespace scenes {

void GameScenes::Register(Options options) {
    engine::SceneManager::Register(kGarage, {"Garage", GarageScene::Prepare,
                                             [options](engine::Scene& scene, std::any& content) {
                                                 GarageScene::Build(scene, content, options.autoplay);
                                             }});
    engine::SceneManager::Register(kDriving, {"Driving", DrivingScene::Prepare,
                                              [options](engine::Scene& scene, std::any& content) {
                                                  DrivingScene::Build(scene, content, options.autoplay);
                                              }});
}

}  // namespace scenes
