#include "garage/CarSkins.h"

#include "platform/app/NumberSetting.h"
#include "platform/render/Texture2D.h"
#include "platform/resources/Resources.h"

std::vector<std::shared_ptr<render::Texture2D>> CarSkins::Load(int car) {
    // A folder of skins is content a player may swap: however many images and however large they
    // claim to be, one car's skins take no more memory than this.
    std::uint64_t budget = app::NumberSetting::PositiveWhole("skins.max_decoded_bytes", kMaxDecodedBytes);
    auto skins = resources::Resources::LoadAllTextures(OwnFolder(car), budget);
    auto general = resources::Resources::LoadAllTextures(kGeneralFolder, budget);
    skins.insert(skins.end(), general.begin(), general.end());
    return skins;
}

std::string CarSkins::OwnFolder(int car) { return "cts/c" + std::to_string(car); }

std::string CarSkins::ChosenKey(int car) { return "skin" + std::to_string(car); }

std::string CarSkins::LockKey(int car, int skin) { return "cs" + std::to_string(car) + "sku" + std::to_string(skin); }
