/*
 * Gives the engine the quality level names and, under the two build indexes, how to prepare and
 * build each scene. The scenes run later through the stored functions, and each ends by passing
 * its controls to Options::onBuilt, wrapped in a BuiltScene with only its own pointer set.
 */
#include "scenes/GameScenes.h"

#include <sstream>

#include "platform/app/Config.h"
#include "platform/engine/QualitySettings.h"
#include "platform/engine/SceneManager.h"
#include "scenes/DrivingScene.h"
#include "scenes/GarageScene.h"
#include "scenes/driving/DrivingSceneContext.h"
#include "scenes/garage/GarageSceneControls.h"

namespace scenes {

namespace {

// "Very Low, Low, ..." as the configuration lists them, lowest first.
std::vector<std::string> QualityLevelNames() {
    std::vector<std::string> names;
    std::stringstream list(app::Config::Get("graphics.quality_levels"));
    for (std::string name; std::getline(list, name, ',');) {
        // Spaces round a name are cut and a blank entry is dropped: " Low" has its first letter at
        // 1 and its last at 3, so 3 - 1 + 1 = 3 characters are kept.
        const auto first = name.find_first_not_of(' ');
        if (first != std::string::npos) names.push_back(name.substr(first, name.find_last_not_of(' ') - first + 1));
    }
    return names;
}

}  // namespace

void GameScenes::Register(Options options) {
    engine::QualitySettings::SetNames(QualityLevelNames());
    engine::SceneManager::Register(
        kGarage, {.name = "Garage", .prepare = GarageScene::Prepare, .steps = [options](std::any& content) {
                      // Captured by value, since the callback runs after Register has returned and
                      // its parameter is gone.
                      return GarageScene::Build(content, [options](const GarageSceneControls& built) {
                          if (options.onBuilt) options.onBuilt({.buildIndex = kGarage, .garage = &built});
                      });
                  }});
    engine::SceneManager::Register(
        kDriving, {.name = "Driving", .prepare = DrivingScene::Prepare, .steps = [options](std::any& content) {
                       return DrivingScene::Build(content, [options](const DrivingSceneContext& built) {
                           if (options.onBuilt) options.onBuilt({.buildIndex = kDriving, .driving = &built});
                       });
                   }});
}

}  // namespace scenes
