/*
 * Judges a subscription's expiry from the receipt its product carries, at a moment the caller
 * supplies.
 */
#include "platform/iap/SubscriptionManager.h"

#include "platform/iap/Receipt.h"
#include "platform/iap/StoreCheckout.h"

namespace iap {

// Only a reference to the product is kept, so it must outlive this object.
SubscriptionManager::SubscriptionManager(const Product& product, std::string storeSpecificId)
    : product_(product), storeSpecificId_(std::move(storeSpecificId)) {}

Result SubscriptionManager::isExpired(std::chrono::system_clock::time_point now) const {
    if (!product_.hasReceipt || product_.definition.type != ProductType::Subscription ||
        product_.definition.storeSpecificId != storeSpecificId_)
        return Result::Unsupported;
    auto receipt = Receipt::Parse(product_.receipt);
    // A receipt for another product, or one without an end, decides nothing.
    if (!receipt || receipt->productId != product_.definition.id || receipt->expiresMs == 0) return Result::Unsupported;
    return receipt->expiresMs <= StoreCheckout::Millis(now) ? Result::True : Result::False;
}

}  // namespace iap
