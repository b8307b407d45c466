/*
 * Passes the player's answer to the callback at most once.
 */
#include "platform/iap/PurchaseConfirmation.h"

namespace iap {

PurchaseConfirmation::PurchaseConfirmation(ProductDefinition product, std::function<void(bool)> answer)
    : product_(std::move(product)), answer_(std::move(answer)) {}

PurchaseConfirmation::~PurchaseConfirmation() { Cancel(); }

void PurchaseConfirmation::Answer(bool accepted) {
    if (!answer_) return;
    auto answer = std::move(answer_);
    // A moved-from std::function is unspecified; answered() and a nested answer need it empty
    // before the call.
    answer_ = nullptr;
    answer(accepted);
}

}  // namespace iap
