#pragma once
#include "platform/iap/ProductCollection.h"

namespace iap {

// What the game holds once the store is initialised: the products and the purchase calls.
// Main thread only; every outcome arrives later through the store listener.
class IStoreController {
public:
    virtual ~IStoreController() = default;
    virtual ProductCollection& products() = 0;
    // Asks the player to confirm, then buys; ProcessPurchase or OnPurchaseFailed follows.
    virtual void InitiatePurchase(const Product& product) = 0;
    // The game has taken up a purchase it answered Pending for: the store may forget it.
    virtual void ConfirmPendingPurchase(const Product& product) = 0;
};

}  // namespace iap
