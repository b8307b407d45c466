/*
 * Turns a bought product's id into its saved effect: a flag for ad removal or the VIP pass, or
 * coins. Each matching branch writes its saved keys first, then raises an event that
 * UIAfterPurchase handles while enabled, and saves last, so whatever the handlers write is covered
 * by the same save. An id that matches no branch is only logged.
 */
#include "purchases/InAppResults.h"

#include <string>

#include "ads/BannerRemovalRequest.h"
#include "core/PrefsStore.h"
#include "core/SavedKeys.h"
#include "platform/engine/Debug.h"

void InAppResults::Awake() { Instance = this; }

void InAppResults::onSuccess(const iap::Product& purchased) {
    const std::string& id = purchased.definition.id;
    engine::Debug::Log("On Success Call");
    if (!id.empty()) engine::Debug::Log(id + "-----");
    if (id == kRemoveAds) {
        SavedKeys::AdsRemoved.Write(true);
        SavedKeys::AdsRemovedByPurchase.Write(true);
        if (OnRemoveAdsPurchased.HasHandlers()) OnRemoveAdsPurchased.Raise();
        BannerRemovalRequest::Raise();
        PrefsStore::Save();
    } else if (id == kCoinsPackStarter) {
        GrantCoins(10000);
    } else if (id == kCoinsPackAmateur) {
        GrantCoins(50000);
    } else if (id == kCoinsPackPro) {
        GrantCoins(100000);
    } else if (id == kCoinsPackExclusive) {
        GrantCoins(150000);
    } else if (id == kVipDriver) {
        SavedKeys::VipPass.Write(true);
        if (OnVipPurchased.HasHandlers()) OnVipPurchased.Raise();
        PrefsStore::Save();
    }
}

// The event carries the amount added, not the new balance: a starter pack adds 10000 and raises
// 10000, which the coins screen prints as it is.
void InAppResults::GrantCoins(int amount) {
    SavedKeys::Coins.Add(amount);
    if (OnCoinsPurchased.HasHandlers()) OnCoinsPurchased.Raise(amount);
    PrefsStore::Save();
}
