#pragma once
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/iap/ExtensionProvider.h"
#include "platform/iap/ProductCollection.h"
#include "platform/iap/ReceiptSigner.h"
#include "platform/iap/Store.h"
#include "platform/iap/StoreAccount.h"
#include "platform/iap/StoreController.h"
#include "platform/rng/Streams.h"
#include "platform/timing/Clock.h"
#include "platform/timing/RunClock.h"
#include "platform/timing/TimedQueue.h"

namespace iap {

struct SimulatedStoreSettings {
    std::filesystem::path accountFile;  // <data dir>/store.sqlite3
    double latencySeconds = 0.25;       // of every answer
    double pollSeconds = 0.5;           // how soon a purchase made with the tool reaches a running game
    // Makes initialisation fail with this reason, for trying the game without purchases.
    std::optional<InitializationFailureReason> initializationFailure;
    // The store's own time, stamped on purchases and subscription periods.
    std::function<std::chrono::system_clock::time_point()> now = [] { return std::chrono::system_clock::now(); };
};

// The store the game talks to when no real one is plugged in. It behaves like one: every
// answer comes after its latency from a worker thread of its own and reaches the game through
// the main loop; a purchase asks the player to confirm (PurchaseConfirmation) before it is
// made; the account (owned items, subscriptions, unconfirmed purchases) lives in its own
// SQLite file; a purchase stays unconfirmed until the game answers Complete and is delivered
// again at the next start until then; purchases made with the tool while the game runs are
// picked up within pollSeconds. Receipts are signed with the given key.
class SimulatedStore final : public Store,
                             public IStoreController,
                             public IExtensionProvider,
                             public std::enable_shared_from_this<SimulatedStore> {
public:
    SimulatedStore(SimulatedStoreSettings settings, ReceiptSigner signer,
                   std::shared_ptr<timing::Clock> clock = timing::RunClock::Current());
    ~SimulatedStore() override;

    void Initialize(std::weak_ptr<IStoreListener> listener, std::vector<ProductDefinition> products) override;

    ProductCollection& products() override { return products_; }
    void InitiatePurchase(const Product& product) override;
    void ConfirmPendingPurchase(const Product& product) override;

    IAppleExtensions& AppleExtensions() override { return apple_; }
    ISamsungAppsExtensions& SamsungExtensions() override { return samsung_; }

    // For tests: returns once everything due by now has run on the worker.
    void WaitUntilIdle() { queue_.WaitUntilIdle(); }

private:
    class AppleRestore final : public IAppleExtensions {
    public:
        explicit AppleRestore(SimulatedStore& store) : store_(store) {}
        void RestoreTransactions(std::function<void(bool)> callback) override;

    private:
        SimulatedStore& store_;
    };
    // This store is not the Samsung store: asked to restore, it says it could not.
    class SamsungRestore final : public ISamsungAppsExtensions {
    public:
        explicit SamsungRestore(SimulatedStore& store) : store_(store) {}
        void RestoreTransactions(std::function<void(bool)> callback) override;

    private:
        SimulatedStore& store_;
    };

    // Worker thread.
    void Connect(std::vector<ProductDefinition> definitions);
    void Purchase(ProductDefinition product);
    void Poll();
    void Restore(std::function<void(bool)> callback);
    std::vector<Product> OwnedProducts(const std::vector<ProductDefinition>& definitions);
    std::string NextTransactionId();
    void DeliverNewPending();

    // Main loop.
    void Deliver(const StoreAccount::Entry& record);
    void Fail(const ProductDefinition& product, PurchaseFailureReason reason);
    void Answer(const ProductDefinition& product, bool accepted);

    void Later(std::function<void()> task);  // on the worker, after the latency
    void OnMain(std::function<void(SimulatedStore&)> work);

    SimulatedStoreSettings settings_;
    ReceiptSigner signer_;
    std::shared_ptr<timing::Clock> clock_;
    AppleRestore apple_{*this};
    SamsungRestore samsung_{*this};

    // Main loop only.
    std::weak_ptr<IStoreListener> listener_;
    ProductCollection products_;
    bool connected_ = false;
    bool purchasing_ = false;

    // Worker only.
    std::unique_ptr<StoreAccount> account_;
    std::vector<ProductDefinition> definitions_;
    std::set<std::string> delivered_;  // this run's deliveries not yet confirmed
    std::int64_t seenVersion_ = -1;
    rng::Generator random_{rng::Streams::SeedFor("store")};

    timing::TimedQueue queue_;  // last: its worker stops before the state above goes
};

}  // namespace iap
