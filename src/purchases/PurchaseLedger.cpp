/*
 * Decides whether a purchase record may be granted, and runs its grant under a mark kept per
 * transaction. IAPPlugin calls Examine first and GrantOnce only when the verdict is Grant. Refused
 * and NotSaved both make it answer Pending to the store, while Granted and AlreadyGranted let it
 * answer Complete.
 */
#include "purchases/PurchaseLedger.h"

#include "core/PrefsStore.h"
#include "platform/app/Config.h"
#include "platform/iap/ProductCollection.h"
#include "platform/iap/Receipt.h"
#include "platform/iap/ReceiptVerifier.h"
#include "platform/prefs/PlayerPrefsTransaction.h"

PurchaseLedger::Check PurchaseLedger::Examine(const iap::Product& purchased, iap::ProductCollection* products) {
    const std::string& id = purchased.definition.id;
    if (!purchased.hasReceipt) return {Verdict::Refused, "it has no receipt"};
    const auto receipt = iap::Receipt::Parse(purchased.receipt);
    if (!receipt) return {Verdict::Refused, "its receipt is not a store receipt"};
    const auto verifier = iap::ReceiptVerifier::FromBase64(app::Config::Get("store.public_key"));
    if (!verifier) return {Verdict::Refused, "the setting store.public_key is not an Ed25519 public key"};
    // The signature is checked before the receipt's fields, so the product and transaction ids
    // compared below are ones the store signed.
    if (!verifier->Verify(*receipt)) return {Verdict::Refused, "its receipt is not signed by the store"};
    if (receipt->productId != id) return {Verdict::Refused, "its receipt is for " + receipt->productId};
    if (receipt->transactionId != purchased.transactionID)
        return {Verdict::Refused, "its receipt is for another transaction"};
    // A null collection, passed while there is no store controller, refuses the purchase as well.
    if (!products || !products->WithID(id)) return {Verdict::Refused, "the store does not sell it"};
    return {Verdict::Grant, {}};
}

PurchaseLedger::Outcome PurchaseLedger::GrantOnce(const std::string& transactionId,
                                                  const std::function<void()>& grant) {
    prefs::PlayerPrefsTransaction transaction;
    if (!transaction.Begun()) return Outcome::NotSaved;
    // Looked up only after the transaction has begun; an earlier look could miss a mark that
    // another process writes in between.
    if (PrefsStore::HasKey(GrantKey(transactionId))) return Outcome::AlreadyGranted;
    grant();
    return transaction.Commit({{GrantKey(transactionId), prefs::Value(std::string("true"))}}) ? Outcome::Granted
                                                                                              : Outcome::NotSaved;
}

std::string PurchaseLedger::GrantKey(const std::string& transactionId) { return "iap_granted_" + transactionId; }
