/*
 * Puts the saved skin on the car's body material at start. It relies on CarBody::Awake having
 * filled carbodyMaterial, and gives up quietly without a body, a material or any skins.
 */
#include "garage/CarSkinLoader.h"

#include "core/PrefsStore.h"
#include "garage/CarBody.h"
#include "garage/CarSkins.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Material.h"
#include "platform/render/Texture2D.h"

void CarSkinLoader::Start() {
    CarBody* body = GetComponentInChildren<CarBody>(true);
    if (!body || !body->carbodyMaterial) return;
    const auto skins = CarSkins::Load(carIndex);
    if (skins.empty()) return;
    const int chosen = PrefsStore::GetInt(CarSkins::ChosenKey(carIndex), 0);
    // With five skins the valid choices are 0 to 4, so a saved 5 falls back to skin 0. The saved
    // number itself is left unchanged.
    if (chosen < 0 || chosen >= static_cast<int>(skins.size())) {
        engine::Debug::LogError("Saved skin " + std::to_string(chosen) + " of car " + std::to_string(carIndex) +
                                " is not there; the car wears skin 0");
        body->carbodyMaterial->SetMainTexture(skins[0]);
        return;
    }
    body->carbodyMaterial->SetMainTexture(skins[static_cast<size_t>(chosen)]);
}
