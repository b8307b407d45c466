#pragma once
#include <functional>

namespace iap {

// Restoring earlier purchases, as the Apple store offers it: owned purchases are delivered
// again through ProcessPurchase, then the callback says whether the store could do it.
class IAppleExtensions {
public:
    virtual ~IAppleExtensions() = default;
    virtual void RestoreTransactions(std::function<void(bool)> callback) = 0;
};

// The same offer of the Samsung store.
class ISamsungAppsExtensions {
public:
    virtual ~ISamsungAppsExtensions() = default;
    virtual void RestoreTransactions(std::function<void(bool)> callback) = 0;
};

// The store-specific extensions, handed over with the controller. The callbacks come on the
// main thread.
class IExtensionProvider {
public:
    virtual ~IExtensionProvider() = default;
    virtual IAppleExtensions& AppleExtensions() = 0;
    virtual ISamsungAppsExtensions& SamsungExtensions() = 0;
};

}  // namespace iap
