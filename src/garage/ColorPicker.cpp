/*
 * Saves a picked colour and shows it on the player's car.
 */
#include "garage/ColorPicker.h"

#include "core/PrefsStore.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/legacy/CarSelector.h"
#include "platform/legacy/ColorLoader.h"
#include "platform/render/Material.h"

void ColorPicker::SetColor(int id) {
    // Checked before anything is written, so a bad id never reaches the save.
    if (id < 0 || id >= static_cast<int>(Colors.size())) {
        engine::Debug::LogError("There is no colour " + std::to_string(id));
        return;
    }
    // Saved first and regardless of what follows: without a tagged player, loader or paint
    // material the pick is still kept.
    PrefsStore::SetInt(legacy::ColorLoader::ColorKey(legacy::CarSelector::CarID()), id);
    engine::GameObject* player = engine::GameObject::FindWithTag("Player");
    auto* loader = player ? player->GetComponentInChildren<legacy::ColorLoader>() : nullptr;
    if (loader && loader->paintMaterial) loader->paintMaterial->SetColor(Colors[id]);
}
