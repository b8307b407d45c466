#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/iap/ProductDefinition.h"
#include "platform/iap/Receipt.h"

struct sqlite3;

namespace iap {

// The store account could not be opened or written; the message names the file.
struct StoreAccountError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The player's account at the simulated store, in its own SQLite file in the data directory
// (store.sqlite3), shared by the game's store and the tool:
//     owned(product, transaction_id, receipt)                    non-consumables bought
//     subscriptions(product, expires_ms, transaction_id, receipt) the latest of each subscription
//     pending(seq, transaction_id, product, receipt)             purchases the game has not confirmed
// Every change is one transaction in WAL mode with synchronous=FULL, so a purchase the store
// has answered survives a crash and a power loss, as the saves do. A file of another program,
// of a newer format or that fails the full integrity check at open is refused and never
// written. One thread at a time per object.
class StoreAccount {
public:
    static constexpr const char* kFileName = "store.sqlite3";
    static constexpr int kApplicationId = 0x42727374;  // "Brst"
    static constexpr int kFormatVersion = 1;

    struct Entry {
        std::string productId;
        std::string transactionId;
        std::string receipt;
        std::int64_t expiresMs = 0;  // subscriptions only
    };

    explicit StoreAccount(std::filesystem::path file);
    ~StoreAccount();
    StoreAccount(const StoreAccount&) = delete;
    StoreAccount& operator=(const StoreAccount&) = delete;

    std::vector<Entry> Owned();
    std::vector<Entry> Subscriptions();
    std::optional<Entry> Subscription(const std::string& productId);
    std::vector<Entry> Pending();  // oldest first
    bool Owns(const std::string& productId);

    // A purchase the store has completed: unconfirmed from now on, and owned (non-consumable)
    // or the product's current subscription. All of it or nothing.
    void RecordPurchase(const ProductDefinition& product, const Receipt& receipt);
    // An unconfirmed record that no purchase stands behind (the tool's forgeries).
    void AddPending(const std::string& productId, const std::string& transactionId, const std::string& receiptText);
    void ReplaceSubscription(const std::string& productId, const Receipt& receipt);
    // The game has taken the purchase up; false when it was not pending.
    bool Confirm(const std::string& transactionId);

    // How many purchases the account has ever recorded (confirmed ones included): never smaller
    // than before, so it tells this account's purchases apart.
    std::int64_t PurchasesRecorded();
    // Changes whenever another connection commits to the file.
    std::int64_t DataVersion();
    const std::filesystem::path& File() const { return file_; }

private:
    struct Close {
        void operator()(sqlite3* db) const;
    };
    void Open();
    void Exec(const std::string& sql);
    void Run(const char* sql, const std::vector<std::string>& texts, const std::vector<std::int64_t>& numbers = {});
    std::vector<Entry> Select(const char* sql, const std::string& parameter = {});
    [[noreturn]] void Fail(const std::string& doing) const;
    // A file that must not be written: refused with the way out.
    [[noreturn]] void Refuse(const std::string& problem) const;

    std::filesystem::path file_;
    std::unique_ptr<sqlite3, Close> db_;
};

}  // namespace iap
