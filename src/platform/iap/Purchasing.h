#pragma once
#include <memory>

#include "platform/iap/ConfigurationBuilder.h"
#include "platform/iap/StoreListener.h"

namespace iap {

// The entry point of the purchasing service: starts the installed store with the configured
// products. The listener is held weakly; a listener that is gone hears nothing.
class Purchasing {
public:
    static void Initialize(std::shared_ptr<IStoreListener> listener, const ConfigurationBuilder& builder);
};

}  // namespace iap
