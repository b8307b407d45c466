#include "platform/iap/Purchasing.h"

#include "platform/engine/MainThread.h"
#include "platform/iap/Store.h"

namespace iap {

void Purchasing::Initialize(std::shared_ptr<IStoreListener> listener, const ConfigurationBuilder& builder) {
    if (auto store = Store::Current()) {
        store->Initialize(listener, builder.products);
        return;
    }
    // As a real service does, the answer comes later even when it is a refusal.
    engine::MainThread::Post([weak = std::weak_ptr<IStoreListener>(listener)] {
        if (auto alive = weak.lock()) alive->OnInitializeFailed(InitializationFailureReason::PurchasingUnavailable);
    });
}

}  // namespace iap
