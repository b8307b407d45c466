#pragma once
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/iap/ExtensionProvider.h"
#include "platform/iap/StoreController.h"
#include "platform/iap/StoreListener.h"
#include "purchases/MyEvents.h"

class UIAfterPurchase;

// The purchase controller: starts the purchase service, starts purchases and restores them,
// and hands every purchase to process to OnSuccessfulPurchase once its receipt has been checked
// and its transaction is new (PurchaseLedger). A purchase it does not grant is never confirmed
// to the store. Lives for the whole run; one instance.
class IAPPlugin : public engine::Component {
public:
    static inline std::shared_ptr<iap::IStoreController> m_StoreController;
    static inline std::shared_ptr<iap::IExtensionProvider> m_StoreExtensionProvider;
    static inline engine::Ref<IAPPlugin> instance;
    static constexpr const char* kNoProduct = "<None>";
    static constexpr const char* kVipProduct = "com.brimvale.vipdriver";

    MyEvents OnSuccessfulPurchase;
    std::vector<std::string> m_ValidIDs;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void InitializePurchasing();
    bool IsInitialized() const;
    void BuyProductID(const std::string& productId);
    void RestorePurchases();
    // 0 expired, 1 not expired, 2 the service cannot tell.
    int IsSubscriptionExpired(const iap::Product& product);

    // The purchase service's calls.
    void OnInitialized(std::shared_ptr<iap::IStoreController> controller,
                       std::shared_ptr<iap::IExtensionProvider> extensions);
    void OnInitializeFailed(iap::InitializationFailureReason reason);
    iap::PurchaseProcessingResult ProcessPurchase(const iap::Product& purchased);
    void OnPurchaseFailed(const iap::Product& product, iap::PurchaseFailureReason reason);

private:
    class Listener;
    void CheckVipSubscription();
    bool ChangeVipPass(UIAfterPurchase* screens, bool inForce);
    static void ReportUncheckableReceipts();

    std::shared_ptr<Listener> listener_;
    std::set<std::string> refusedThisRun_;  // transactions whose refusal is logged already
};
