/*
 * Turns each store button's action into a purchase request for one product id, all by way of Buy,
 * which passes the id to the shared IAPPlugin instance.
 */
#include "purchases/StoreManager.h"

#include "platform/engine/Debug.h"
#include "purchases/IAPPlugin.h"
#include "purchases/InAppResults.h"

void StoreManager::removeAds() { Buy(InAppResults::kRemoveAds); }
void StoreManager::coinsPackStarter() { Buy(InAppResults::kCoinsPackStarter); }
void StoreManager::coinsPackAmateur() { Buy(InAppResults::kCoinsPackAmateur); }
void StoreManager::coinsPackPro() { Buy(InAppResults::kCoinsPackPro); }
void StoreManager::coinsPackExclusive() { Buy(InAppResults::kCoinsPackExclusive); }
void StoreManager::vipPass() { Buy(InAppResults::kVipDriver); }

void StoreManager::Buy(const char* productId) {
    // Without a plugin instance the press is only logged, so no null pointer is followed.
    if (!IAPPlugin::instance) {
        engine::Debug::LogError(std::string("No purchase controller in this run; cannot buy ") + productId);
        return;
    }
    IAPPlugin::instance->BuyProductID(productId);
}
