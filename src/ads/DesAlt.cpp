/*
 * Starts a timed removal when enabled, finding the banner unit by this object's name.
 */
#include "ads/DesAlt.h"

#include "ads/AdmobManager.h"
#include "platform/engine/GameObject.h"

void DesAlt::OnEnable() { StartRoutine(Remove()); }

engine::Routine DesAlt::Remove() {
    co_await engine::WaitForSeconds(0.5f);
    auto& units = AdmobManager::Instance()->BannerADS;
    const std::string& name = gameObject()->name();
    auto first =
        std::find_if(units.begin(), units.end(), [&name](const auto& unit) { return unit && unit->ID == name; });
    // Only the first match goes; the unit may already be off the list, and erasing end() is
    // undefined.
    if (first != units.end()) units.erase(first);
    co_await engine::WaitForSeconds(1.0f);
    engine::Object::Destroy(gameObject());
}
