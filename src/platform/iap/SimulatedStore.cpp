/*
 * Plays the part of a store: it opens the account, sells products after the player has confirmed
 * and hands each purchase to the game's listener. Work passes between two threads: calls from the
 * game queue a task on the worker, which alone touches the account file, and the result is posted
 * back to the main loop, where the listener and the catalogue are used. Tasks on the worker hold a
 * plain pointer to the store, while work posted to the main loop holds a weak one. A purchase is
 * committed to the account before the game hears of it, and its row goes only once the game has
 * confirmed it.
 */
#include "platform/iap/SimulatedStore.h"

#include <cstdio>

#include "platform/engine/Debug.h"
#include "platform/engine/MainThread.h"
#include "platform/iap/PurchaseConfirmation.h"
#include "platform/iap/StoreCheckout.h"

namespace iap {

namespace {

// For the worker, which must not log directly. The line is moved into the closure and needs no
// store, so it is still printed when the store has gone by then.
void LogOnMain(std::string line, bool error = false) {
    engine::MainThread::Post([line = std::move(line), error] {
        if (error)
            engine::Debug::LogError(line);
        else
            engine::Debug::Log(line);
    });
}

}  // namespace

// The queue gets the same clock that due times are computed from, so Now() plus a delay means the
// same to both. The object must be owned by a shared_ptr: otherwise weak_from_this() is empty and
// OnMain drops its work.
SimulatedStore::SimulatedStore(SimulatedStoreSettings settings, ReceiptSigner signer,
                               std::shared_ptr<timing::Clock> clock)
    : settings_(std::move(settings)), signer_(std::move(signer)), clock_(clock), queue_(clock, "Store") {}

// Stopped while the members are still there, because queued tasks use them through a plain this.
SimulatedStore::~SimulatedStore() { queue_.Stop(); }

void SimulatedStore::Later(std::function<void()> task) {
    queue_.Post(clock_->Now() + settings_.latencySeconds, std::move(task));
}

// Work still waiting when the store is destroyed finds the weak pointer expired and is skipped, so
// callers need no check of their own.
void SimulatedStore::OnMain(std::function<void(SimulatedStore&)> work) {
    engine::MainThread::Post([weak = weak_from_this(), work = std::move(work)] {
        if (auto self = weak.lock()) work(*self);
    });
}

// The listener is stored right here and not on the worker, since the main loop is the only one to
// use it.
void SimulatedStore::Initialize(std::weak_ptr<IStoreListener> listener, std::vector<ProductDefinition> products) {
    listener_ = std::move(listener);
    Later([this, products = std::move(products)]() mutable { Connect(std::move(products)); });
}

void SimulatedStore::Connect(std::vector<ProductDefinition> definitions) {
    auto fail = [this](InitializationFailureReason reason) {
        OnMain([reason](SimulatedStore& self) {
            if (auto listener = self.listener_.lock()) listener->OnInitializeFailed(reason);
        });
    };
    // A configured failure answers before the account file is opened or created.
    if (settings_.initializationFailure) return fail(*settings_.initializationFailure);
    if (definitions.empty()) return fail(InitializationFailureReason::NoProductsAvailable);
    std::vector<Product> products;
    std::vector<StoreAccount::Entry> pending;
    try {
        // A second Initialize keeps the account already open.
        if (!account_) account_ = std::make_unique<StoreAccount>(settings_.accountFile);
        products = OwnedProducts(definitions);
        // The version is read before the pending rows. A purchase committed between the two reads
        // then shows up as a change at the next poll; the other way round it could be missed.
        seenVersion_ = account_->DataVersion();
        pending = account_->Pending();
    } catch (const StoreAccountError& e) {
        LogOnMain(std::string("Store: ") + e.what(), true);
        return fail(InitializationFailureReason::PurchasingUnavailable);
    }
    definitions_ = std::move(definitions);
    // Marked here, before the first poll can run, so that a later change in the file does not
    // deliver these rows a second time.
    for (const auto& record : pending) delivered_.insert(record.transactionId);
    OnMain([products = std::move(products), pending = std::move(pending)](SimulatedStore& self) mutable {
        self.products_ = ProductCollection(std::move(products));
        // Set before the listener is told, so a purchase started from within OnInitialized is
        // accepted.
        self.connected_ = true;
        auto listener = self.listener_.lock();
        if (!listener) return;
        listener->OnInitialized(self.shared_from_this(), self.shared_from_this());
        for (const auto& record : pending) self.Deliver(record);
    });
    // Polling begins only after a successful connection; each path that fails has returned above.
    queue_.Post(clock_->Now() + settings_.pollSeconds, [this] { Poll(); });
}

// Each product with the receipt of what the account owns of it, so the game can judge
// subscriptions and owned items from the start.
std::vector<Product> SimulatedStore::OwnedProducts(const std::vector<ProductDefinition>& definitions) {
    std::vector<Product> products;
    const auto owned = account_->Owned();
    const auto subscriptions = account_->Subscriptions();
    for (const auto& definition : definitions) {
        Product product;
        product.definition = definition;
        // Consumables are looked up among the owned items too and find nothing, as RecordPurchase
        // puts only non-consumables there. A subscription that has run out still brings its
        // receipt; its expiry is not looked at here.
        const auto& held = definition.type == ProductType::Subscription ? subscriptions : owned;
        for (const auto& entry : held)
            if (entry.productId == definition.id) {
                product.hasReceipt = true;
                product.receipt = entry.receipt;
                product.transactionID = entry.transactionId;
            }
        products.push_back(std::move(product));
    }
    return products;
}

void SimulatedStore::Poll() {
    try {
        DeliverNewPending();
    } catch (const StoreAccountError& e) {
        LogOnMain(std::string("Store: ") + e.what(), true);
    }
    // Queued again outside the try block, so an account error costs one round and not the polling
    // itself.
    queue_.Post(clock_->Now() + settings_.pollSeconds, [this] { Poll(); });
}

void SimulatedStore::DeliverNewPending() {
    const std::int64_t version = account_->DataVersion();
    // The version does not move for this connection's own commits, so the store's own purchases
    // cause no read of the table.
    if (version == seenVersion_) return;
    seenVersion_ = version;
    for (auto& record : account_->Pending()) {
        // Pending() returns every unconfirmed row, including those the game already has; insert()
        // reports false for these.
        if (!delivered_.insert(record.transactionId).second) continue;
        OnMain([record = std::move(record)](SimulatedStore& self) { self.Deliver(record); });
    }
}

void SimulatedStore::Deliver(const StoreAccount::Entry& record) {
    auto listener = listener_.lock();
    if (!listener) return;
    // The record goes out as it is stored; the catalogue's entry keeps the store's own receipt.
    Product purchased;
    // An id missing from the catalogue is still delivered, with nothing but the id in its
    // definition.
    if (const Product* known = products_.WithID(record.productId)) purchased = *known;
    purchased.definition.id = record.productId;
    purchased.hasReceipt = true;
    purchased.receipt = record.receipt;
    purchased.transactionID = record.transactionId;
    // With any other answer the row stays pending and its id stays in delivered_: it is not
    // offered again in this run unless restored, and the game ends it by calling
    // ConfirmPendingPurchase itself.
    if (listener->ProcessPurchase(purchased) == PurchaseProcessingResult::Complete) ConfirmPendingPurchase(purchased);
}

// Checks run from the store's state to the product's, and each refusal reaches the listener
// through Fail. From the dialog on, the catalogue's definition is used, not the one the caller
// passed in.
void SimulatedStore::InitiatePurchase(const Product& product) {
    const ProductDefinition definition = product.definition;
    const Product* known = products_.WithID(definition.id);
    if (!connected_) return Fail(definition, PurchaseFailureReason::PurchasingUnavailable);
    if (!known || !known->availableToPurchase) return Fail(definition, PurchaseFailureReason::ProductUnavailable);
    if (purchasing_) return Fail(definition, PurchaseFailureReason::ExistingPurchasePending);
    if (!PurchaseConfirmation::Requested.HasHandlers()) {
        engine::Debug::LogError("Store: no purchase dialog can be shown; the purchase of " + definition.id + " is off");
        return Fail(definition, PurchaseFailureReason::PurchasingUnavailable);
    }
    // Set before the dialog is raised and cleared only with the final result, so one purchase at a
    // time is under way. The dialog holds the store weakly and may outlive it.
    purchasing_ = true;
    auto confirmation = std::make_shared<PurchaseConfirmation>(
        known->definition, [weak = weak_from_this(), definition = known->definition](bool accepted) {
            if (auto self = weak.lock()) self->Answer(definition, accepted);
        });
    PurchaseConfirmation::Requested.Raise(confirmation);
}

void SimulatedStore::Answer(const ProductDefinition& product, bool accepted) {
    if (!accepted) {
        // Refusing takes the same route as buying, latency included; purchasing_ is cleared on the
        // main loop, where it is read.
        Later([this, product] {
            OnMain([product](SimulatedStore& self) {
                self.purchasing_ = false;
                self.Fail(product, PurchaseFailureReason::UserCancelled);
            });
        });
        return;
    }
    Later([this, product] { Purchase(product); });
}

// The account exists here, because InitiatePurchase lets nothing through before Connect has
// succeeded. Any standard exception, also one from making the id, leaves the receipt empty and
// ends as PurchasingUnavailable.
void SimulatedStore::Purchase(ProductDefinition product) {
    StoreCheckout::Outcome outcome;
    try {
        outcome = StoreCheckout::Buy(*account_, signer_, product, settings_.now(), NextTransactionId());
    } catch (const std::exception& e) {
        LogOnMain(std::string("Store: ") + e.what(), true);
        outcome.reason = PurchaseFailureReason::PurchasingUnavailable;
    }
    if (!outcome.receipt) {
        OnMain([product, reason = outcome.reason](SimulatedStore& self) {
            self.purchasing_ = false;
            self.Fail(product, reason);
        });
        return;
    }
    StoreAccount::Entry record{product.id, outcome.receipt->transactionId, outcome.receipt->Encode(),
                               outcome.receipt->expiresMs};
    // The new row is pending in the file, so without this mark the next change by another
    // connection would have it delivered twice.
    delivered_.insert(record.transactionId);
    OnMain([record](SimulatedStore& self) {
        self.purchasing_ = false;
        // The catalogue is brought up to date first, so the listener already finds the receipt
        // there during ProcessPurchase.
        if (Product* held = self.products_.WithID(record.productId)) {
            held->hasReceipt = true;
            held->receipt = record.receipt;
            held->transactionID = record.transactionId;
        }
        self.Deliver(record);
    });
}

// From the run's seed, so a seeded run buys with the same ids; the account's purchase count
// keeps them apart from the ids of earlier runs on the same account.
std::string SimulatedStore::NextTransactionId() {
    // T, 16 and 8 hex digits make 25 characters plus the terminator. The mask keeps the count to 8
    // digits: with 2 purchases recorded, the id ends in 00000003.
    char id[32];
    std::snprintf(id, sizeof id, "T%016llx%08llx", static_cast<unsigned long long>(random_.Next()),
                  static_cast<unsigned long long>(account_->PurchasesRecorded() + 1) & 0xffffffffULL);
    return id;
}

void SimulatedStore::Fail(const ProductDefinition& product, PurchaseFailureReason reason) {
    OnMain([product, reason](SimulatedStore& self) {
        Product failed;
        failed.definition = product;
        if (auto listener = self.listener_.lock()) listener->OnPurchaseFailed(failed, reason);
    });
}

void SimulatedStore::ConfirmPendingPurchase(const Product& product) {
    // Posted without latency, but still to the worker, which owns the account and delivered_. The
    // id is erased only after Confirm succeeds; on an error it stays, which keeps polls from
    // delivering the purchase again in this run.
    queue_.Post(clock_->Now(), [this, transaction = product.transactionID] {
        try {
            if (account_) account_->Confirm(transaction);
            delivered_.erase(transaction);
        } catch (const StoreAccountError& e) {
            // Still pending in the file: delivered again at the next start, and granted once.
            LogOnMain(std::string("Store: ") + e.what(), true);
        }
    });
}

void SimulatedStore::Restore(std::function<void(bool)> callback) {
    std::vector<StoreAccount::Entry> owned;
    // Without an open account nothing is delivered and the callback gets false.
    bool ok = account_ != nullptr;
    try {
        if (ok) {
            owned = account_->Owned();
            for (auto& subscription : account_->Subscriptions()) owned.push_back(std::move(subscription));
        }
    } catch (const StoreAccountError& e) {
        LogOnMain(std::string("Store: ") + e.what(), true);
        ok = false;
    }
    OnMain([owned = std::move(owned), ok, callback = std::move(callback)](SimulatedStore& self) {
        // Restored items take the same path as purchases. When the game answers Complete for one
        // that is no longer pending, Confirm simply deletes no row. The callback comes after the
        // last delivery.
        for (const auto& record : owned) self.Deliver(record);
        callback(ok);
    });
}

void SimulatedStore::AppleRestore::RestoreTransactions(std::function<void(bool)> callback) {
    store_.Later([this, callback = std::move(callback)]() mutable { store_.Restore(std::move(callback)); });
}

void SimulatedStore::SamsungRestore::RestoreTransactions(std::function<void(bool)> callback) {
    store_.Later([this, callback = std::move(callback)]() mutable {
        // Answers false through the same latency and main loop as a real result, without reading
        // the account.
        store_.OnMain([callback = std::move(callback)](SimulatedStore&) { callback(false); });
    });
}

}  // namespace iap
