#pragma once
#include <memory>
#include <vector>

#include "platform/iap/ProductDefinition.h"
#include "platform/iap/StoreListener.h"

namespace iap {

// The store behind the purchasing service. One is installed for the run; without one the
// service's initialisation fails with PurchasingUnavailable, as on a device without a store.
class Store {
public:
    virtual ~Store() = default;

    // Connects and answers once through the listener, on the main loop: OnInitialized with
    // the products, or OnInitializeFailed. Purchases left unconfirmed from earlier runs are
    // delivered after OnInitialized.
    virtual void Initialize(std::weak_ptr<IStoreListener> listener, std::vector<ProductDefinition> products) = 0;

    static void Install(std::shared_ptr<Store> store);
    static std::shared_ptr<Store> Current();  // may be null
};

}  // namespace iap
