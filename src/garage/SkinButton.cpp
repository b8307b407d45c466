/*
 * Reads a skin index from the object's name and hands it to the SkinsMenu in the scene.
 */
#include "garage/SkinButton.h"

#include <charconv>

#include "garage/SkinsMenu.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Find.h"

void SkinButton::SetSkin() {
    const std::string& name = gameObject()->name();
    int index = 0;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), index);
    // The whole name must be a number: "3" passes, while "3b" is refused.
    if (error != std::errc() || end != name.data() + name.size()) {
        engine::Debug::LogError("Skin button '" + name + "' is not named after a skin index");
        return;
    }
    if (SkinsMenu* menu = engine::FindObjectOfType<SkinsMenu>()) menu->ChangeSkin(index);
}
