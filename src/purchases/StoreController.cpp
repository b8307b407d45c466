/*
 * Connects each product button of the panel to a purchase while the panel is enabled. A click goes
 * through its ProductsList entry to the IAPPlugin found at that moment, which starts the purchase.
 */
#include "purchases/StoreController.h"

#include "platform/engine/Debug.h"
#include "platform/engine/Find.h"
#include "platform/ui/Button.h"
#include "purchases/IAPPlugin.h"

void StoreController::StoreObject::Purchase() {
    engine::Debug::Log("Purchasing = " + ProductID);
    IAPPlugin* plugin = engine::FindObjectOfType<IAPPlugin>();
    if (!plugin) {
        engine::Debug::LogError("No purchase controller in this run; cannot buy " + ProductID);
        return;
    }
    plugin->BuyProductID(ProductID);
}

void StoreController::OnEnable() {
    // One slot per entry keeps both lists on the same index; an entry without a button keeps an
    // empty slot, which OnDisable skips.
    listeners_.assign(ProductsList.size(), std::nullopt);
    for (std::size_t i = 0; i < ProductsList.size(); ++i) {
        StoreObject& entry = ProductsList[i];
        if (!entry.ProductButton) continue;
        engine::Ref<StoreController> self = this;
        // Captures the index rather than the entry's address, which would dangle if ProductsList
        // were reallocated.
        listeners_[i] = entry.ProductButton->onClick.AddListener([self, i] {
            if (self && i < self->ProductsList.size()) self->ProductsList[i].Purchase();
        });
    }
}

void StoreController::OnDisable() {
    for (std::size_t i = 0; i < ProductsList.size() && i < listeners_.size(); ++i)
        if (ProductsList[i].ProductButton && listeners_[i])
            ProductsList[i].ProductButton->onClick.RemoveListener(*listeners_[i]);
    listeners_.clear();
}
