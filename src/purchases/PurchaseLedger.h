#pragma once
#include <functional>
#include <string>

#include "platform/iap/Product.h"

namespace iap {
class ProductCollection;
}

// What stands between a purchase record and a grant: the record must carry a receipt signed by
// the store (the key in the setting store.public_key) for this very product and transaction,
// of a product the store sells; and a transaction is granted once. The grant's writes and the
// transaction's mark ("iap_granted_<transaction id>") are committed to the saved state
// together, before the store is told the purchase is done, so a record delivered again (after
// a crash between the two, or at the next start) finds its mark and is not granted twice.
class PurchaseLedger {
public:
    enum class Verdict { Grant, AlreadyGranted, Refused };
    struct Check {
        Verdict verdict = Verdict::Refused;
        std::string reason;  // why a record is refused
    };

    static Check Examine(const iap::Product& purchased, iap::ProductCollection* products);
    // Runs grant with every saved-state write held back, then commits them and the mark in
    // one transaction. False when the commit failed: nothing of the grant is saved then.
    static bool GrantOnce(const std::string& transactionId, const std::function<void()>& grant);

    static std::string GrantKey(const std::string& transactionId);
};
