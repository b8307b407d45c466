#pragma once
#include <chrono>
#include <string>

#include "platform/iap/Product.h"
#include "platform/iap/SubscriptionResult.h"

namespace iap {

// What the receipt of a subscription product says about it, judged at a given moment. A
// product without a readable receipt of itself gives Unsupported: the store cannot tell.
class SubscriptionManager {
public:
    SubscriptionManager(const Product& product, std::string storeSpecificId);

    Result isExpired(std::chrono::system_clock::time_point now) const;

private:
    const Product& product_;
    std::string storeSpecificId_;
};

}  // namespace iap
