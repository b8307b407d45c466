/*
 * Declares the component that grants purchases, with the static signals that announce them and the
 * product ids it recognises.
 */
#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Signal.h"
#include "platform/iap/Product.h"

// The grant step: turns a processed purchase into saved state and tells the post-purchase
// screens what was bought.
class InAppResults : public engine::Component {
public:
    // Carries the number of coins granted by this purchase, not the new balance.
    static inline engine::Signal<int> OnCoinsPurchased;
    static inline engine::Signal<> OnRemoveAdsPurchased;
    static inline engine::Signal<> OnVipPurchased;
    static inline engine::Ref<InAppResults> Instance;

    engine::Signal<int> InAppFired;  // nothing raises it

    // onSuccess compares these ids exactly, so one that differs from the store's id matches no
    // branch and grants nothing.
    static constexpr const char* kRemoveAds = "com.brimvale.removeads";
    static constexpr const char* kCoinsPackStarter = "com.brimvale.coinspackstarter";
    static constexpr const char* kCoinsPackAmateur = "com.brimvale.coinspackamateur";
    static constexpr const char* kCoinsPackPro = "com.brimvale.coinspackpro";
    static constexpr const char* kCoinsPackExclusive = "com.brimvale.coinspackexclusive";
    // Must stay equal to IAPPlugin::kVipProduct, or the expiry check would look at another
    // product.
    static constexpr const char* kVipDriver = "com.brimvale.vipdriver";

    void Awake() override;

    void onSuccess(const iap::Product& purchased);

private:
    static void GrantCoins(int amount);
};
