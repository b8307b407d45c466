#pragma once
#include <chrono>
#include <optional>
#include <string>

#include "platform/iap/ProductDefinition.h"
#include "platform/iap/PurchaseFailureReason.h"
#include "platform/iap/Receipt.h"

namespace iap {

class StoreAccount;
class ReceiptSigner;

// The store's side of a purchase, the same for a purchase in the game and one made with the
// tool: refuses what cannot be bought again, signs the receipt and records it in the account.
class StoreCheckout {
public:
    using Clock = std::chrono::system_clock;

    struct Outcome {
        std::optional<Receipt> receipt;  // set when bought
        PurchaseFailureReason reason = PurchaseFailureReason::Unknown;
    };

    // Throws StoreAccountError when the account cannot be written (nothing is bought then).
    static Outcome Buy(StoreAccount& account, const ReceiptSigner& signer, const ProductDefinition& product,
                       Clock::time_point now, const std::string& transactionId = NewTransactionId());
    // Re-signs the subscription with a new end; false when there is none to change.
    static bool SetExpiry(StoreAccount& account, const ReceiptSigner& signer, const std::string& productId,
                          Clock::time_point expires);
    static std::int64_t Millis(Clock::time_point time);
    // "T" and 24 hexadecimal digits, unpredictable.
    static std::string NewTransactionId();
};

}  // namespace iap
