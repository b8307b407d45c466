/*
 * Callbacks through which the store tells the game how initialisation and purchases turned out.
 */
#pragma once
#include <memory>

#include "platform/iap/InitializationFailureReason.h"
#include "platform/iap/Product.h"
#include "platform/iap/PurchaseFailureReason.h"
#include "platform/iap/PurchaseProcessingResult.h"

namespace iap {

class IStoreController;
class IExtensionProvider;

// The game's side of the store. Every call comes on the main thread.
class IStoreListener {
public:
    virtual ~IStoreListener() = default;
    // Shared ownership lets the game keep the controller after the call and use it later to start
    // and confirm purchases.
    virtual void OnInitialized(std::shared_ptr<IStoreController> controller,
                               std::shared_ptr<IExtensionProvider> extensions) = 0;
    virtual void OnInitializeFailed(InitializationFailureReason reason) = 0;
    // Answering Pending leaves the purchase open until the game calls ConfirmPendingPurchase.
    virtual PurchaseProcessingResult ProcessPurchase(const Product& purchased) = 0;
    virtual void OnPurchaseFailed(const Product& product, PurchaseFailureReason reason) = 0;
};

}  // namespace iap
