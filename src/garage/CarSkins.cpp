/*
 * Builds the skin list of a car and the keys its choice and locks are saved under.
 */
#include "garage/CarSkins.h"

#include "platform/render/Texture2D.h"
#include "platform/resources/Resources.h"

std::vector<std::shared_ptr<render::Texture2D>> CarSkins::Load(int car) {
    auto skins = resources::Resources::LoadAllTextures(OwnFolder(car));
    auto general = resources::Resources::LoadAllTextures(kGeneralFolder);
    // General skins are numbered after the car's own: with three own skins the first general one
    // is index 3. Adding an own texture therefore shifts the indices that saved choices and locks
    // refer to.
    skins.insert(skins.end(), general.begin(), general.end());
    return skins;
}

std::string CarSkins::OwnFolder(int car) { return "cts/c" + std::to_string(car); }

std::string CarSkins::ChosenKey(int car) { return "skin" + std::to_string(car); }

std::string CarSkins::LockKey(int car, int skin) { return "cs" + std::to_string(car) + "sku" + std::to_string(skin); }
