#pragma once
#include <functional>
#include <string>

#include "platform/iap/Product.h"

namespace iap {
class ProductCollection;
}

// What stands between a purchase record and a grant: the record must carry a receipt signed by
// the store (the key in the setting store.public_key) for this very product and transaction,
// of a product the store sells; and a transaction is granted once. The look for the
// transaction's mark ("iap_granted_<transaction id>"), the grant's writes and the mark are one
// transaction of the saved state, committed before the store is told the purchase is done: a
// record delivered again (after a crash between the two, at the next start, or to another
// process on the same saves) finds its mark and is not granted twice, whoever granted it.
class PurchaseLedger {
public:
    enum class Verdict { Grant, Refused };
    struct Check {
        Verdict verdict = Verdict::Refused;
        std::string reason;  // why a record is refused
    };
    enum class Outcome { Granted, AlreadyGranted, NotSaved };

    // Whether the record may be granted at all: its receipt and product.
    static Check Examine(const iap::Product& purchased, iap::ProductCollection* products);
    // Under the saved state's write lock: nothing when the mark is there, else runs grant
    // with every saved-state write held back and commits them with the mark. NotSaved when the
    // lock or the commit failed: nothing of the grant is saved then.
    static Outcome GrantOnce(const std::string& transactionId, const std::function<void()>& grant);

    static std::string GrantKey(const std::string& transactionId);
};
