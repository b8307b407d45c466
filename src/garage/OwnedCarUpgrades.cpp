/*
 * Compares the garage's lock flag with the buttons and the notice each frame, writing only where
 * they differ.
 */
#include "garage/OwnedCarUpgrades.h"

#include "core/CarObject.h"
#include "garage/MenuManager.h"
#include "platform/legacy/ItemShop.h"
#include "platform/ui/Button.h"

void OwnedCarUpgrades::Update() {
    const bool owned = ShownCarOwned();
    for (const auto& button : buttons)
        if (button && button->interactable() != owned) button->SetInteractable(owned);
    if (reason && reason->activeSelf() == owned) reason->SetActive(!owned);
}

// No garage, no shop or an index outside the list counts as not owned, which keeps the buttons
// greyed.
bool OwnedCarUpgrades::ShownCarOwned() const {
    const MenuManager* garage = MenuManager::menuManager.get();
    if (!garage || !itemShop) return false;
    const int index = itemShop->carIndex();
    if (index < 0 || index >= static_cast<int>(garage->Cars.size()) || !garage->Cars[index]) return false;
    return !garage->Cars[index]->Lock;
}
