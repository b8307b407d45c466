/*
 * Makes signed receipts and puts them in the account: a new purchase, or a changed expiry for an
 * existing subscription. Both fill in the receipt completely, then sign it, then store it, so the
 * account holds the text that was signed.
 */
#include "platform/iap/StoreCheckout.h"

#include <cstdio>

#include "platform/crypto/SecureRandom.h"
#include "platform/iap/ReceiptSigner.h"
#include "platform/iap/StoreAccount.h"

namespace iap {

StoreCheckout::Outcome StoreCheckout::Buy(StoreAccount& account, const ReceiptSigner& signer,
                                          const ProductDefinition& product, Clock::time_point now,
                                          const std::string& transactionId) {
    Receipt receipt;
    receipt.productId = product.id;
    receipt.transactionId = transactionId;
    receipt.purchasedMs = Millis(now);
    // Consumables pass both checks and can be bought any number of times.
    if (product.type == ProductType::NonConsumable && account.Owns(product.id))
        return {std::nullopt, PurchaseFailureReason::DuplicateTransaction};
    if (product.type == ProductType::Subscription) {
        // A subscription that ends at exactly this millisecond counts as over and can be bought
        // again.
        if (auto current = account.Subscription(product.id); current && current->expiresMs > receipt.purchasedMs)
            return {std::nullopt, PurchaseFailureReason::DuplicateTransaction};
        // Counted from now in days of 24 hours: 30 days add 2,592,000,000 ms.
        receipt.expiresMs = Millis(now + std::chrono::hours(24) * product.subscriptionDays);
    }
    signer.Sign(receipt);
    account.RecordPurchase(product, receipt);
    return {receipt, PurchaseFailureReason::Unknown};
}

bool StoreCheckout::SetExpiry(StoreAccount& account, const ReceiptSigner& signer, const std::string& productId,
                              Clock::time_point expires) {
    auto current = account.Subscription(productId);
    if (!current) return false;
    Receipt receipt;
    // Keeps the remaining fields, such as the purchase time, when the stored text can be parsed;
    // otherwise they start from their defaults.
    if (auto parsed = Receipt::Parse(current->receipt)) receipt = *parsed;
    receipt.productId = productId;
    receipt.transactionId = current->transactionId;
    receipt.expiresMs = Millis(expires);
    // Signed anew, as the old signature was made for the old expiry.
    signer.Sign(receipt);
    account.ReplaceSubscription(productId, receipt);
    return true;
}

std::int64_t StoreCheckout::Millis(Clock::time_point time) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(time.time_since_epoch()).count();
}

std::string StoreCheckout::NewTransactionId() {
    std::string id = "T";
    // 12 random bytes give 24 digits, 25 characters with the T. The padding keeps the length
    // fixed: byte 10 is written as 0a.
    for (std::uint8_t byte : crypto::SecureRandom::Bytes(12)) {
        char hex[3];
        std::snprintf(hex, sizeof hex, "%02x", byte);
        id += hex;
    }
    return id;
}

}  // namespace iap
