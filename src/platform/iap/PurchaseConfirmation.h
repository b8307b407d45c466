#pragma once
#include <functional>
#include <memory>

#include "platform/engine/Signal.h"
#include "platform/iap/ProductDefinition.h"

namespace iap {

// The store's "confirm your purchase" question to the player. The store raises Requested on
// the main loop; a dialog shows it and the player's first answer counts. A question that is
// dropped unanswered counts as cancelled.
class PurchaseConfirmation {
public:
    static inline engine::Signal<std::shared_ptr<PurchaseConfirmation>> Requested;

    PurchaseConfirmation(ProductDefinition product, std::function<void(bool accepted)> answer);
    ~PurchaseConfirmation();
    PurchaseConfirmation(const PurchaseConfirmation&) = delete;
    PurchaseConfirmation& operator=(const PurchaseConfirmation&) = delete;

    const ProductDefinition& product() const { return product_; }
    bool answered() const { return !answer_; }
    void Accept() { Answer(true); }
    void Cancel() { Answer(false); }

private:
    void Answer(bool accepted);

    ProductDefinition product_;
    std::function<void(bool)> answer_;
};

}  // namespace iap
