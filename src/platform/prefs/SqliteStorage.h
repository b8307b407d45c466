#pragma once
#include <chrono>
#include <filesystem>
#include <map>
#include <memory>

#include "platform/prefs/KeyTable.h"
#include "platform/prefs/Storage.h"
#include "platform/prefs/StorageOpenError.h"
#include "platform/prefs/WalChangeWatch.h"

struct sqlite3;
struct sqlite3_stmt;

namespace prefs {

// Preferences in one SQLite database file, shared safely between the running game and the tool.
//
// Schema: a single table
//     prefs(key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID
// whose value column has no type affinity, so each value keeps SQLite's own storage class:
// INTEGER for int (always within int32), REAL for float, TEXT for string. SQLite cannot hold a
// NaN as REAL, so a float NaN is stored as NULL. The file is marked with our application id and
// a format number (PRAGMA application_id / user_version), which is how a foreign database is told
// apart from ours.
//
// No CHECK constraint guards the value types: it made SQLite keep a statement journal for every
// write, which tripled the cost of a write. The code writes only the three types, and reads
// anything else (a hand edit) as no value.
//
// Reads: a point query needs a read transaction, and its shared-memory locks cost system calls
// that the game's many small reads per frame should not pay. Values read or written are
// therefore kept, and all of them are dropped as soon as the wal-index shows a commit by
// another connection (WalChangeWatch), so a read always returns what is committed in the file,
// the tool's writes included. Without a wal-index (no WAL mode) every read is a query.
//
// Durability: WAL journal, synchronous=NORMAL, and every write is its own autocommit
// transaction, so a crash or kill of the process never loses a completed write. WriteBatch
// puts several writes in one immediate transaction: all of them are committed, or none;
// BeginBatch opens that transaction early, so the reads a batch is made from happen under the
// same write lock as its commit. Save() runs a
// full checkpoint, which syncs the log and the database, so the data also survives power loss.
//
// Failures: a file that cannot be opened, is not a database, is damaged, belongs to another
// program or to a newer game version is refused with StorageOpenError and never written to.
// Failures after a successful open (disk full, I/O errors, a lock held past the busy timeout)
// are logged with engine::Debug::LogError; a failed read gives the caller's default. A value
// whose write failed is kept: reads return it, and it is written again before every later
// write and at Save until it lands. UnsavedCount() says how many are still only in memory.
class SqliteStorage : public Storage {
public:
    static constexpr std::chrono::milliseconds kDefaultBusyTimeout{5000};
    static constexpr int kApplicationId = 0x42726476;  // "Brdv"
    static constexpr int kFormatVersion = 1;

    // Opens the file, creating it (not its directory) when it does not exist.
    explicit SqliteStorage(std::filesystem::path file, std::chrono::milliseconds busyTimeout = kDefaultBusyTimeout);
    ~SqliteStorage() override;
    SqliteStorage(const SqliteStorage&) = delete;
    SqliteStorage& operator=(const SqliteStorage&) = delete;

    const std::filesystem::path& File() const { return file_; }

    bool HasKey(std::string_view key) override;
    void Save() override;
    bool WriteBatch(const Batch& batch) override;
    bool BeginBatch() override;
    void AbandonBatch() override;
    std::size_t UnsavedCount() const override;
    std::string UnsavedReason() const override;

protected:
    std::optional<Value> Read(std::string_view key) override;
    bool ReadInt(std::string_view key, std::int32_t& value) override;
    bool ReadFloat(std::string_view key, float& value) override;
    void Write(std::string_view key, Value value) override;
    std::vector<std::pair<std::string, Value>> ReadAll() override;

private:
    struct CloseDatabase {
        void operator()(sqlite3* db) const;
    };
    struct FinalizeStatement {
        void operator()(sqlite3_stmt* statement) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, FinalizeStatement>;

    struct Entry {
        bool exists = false;
        std::optional<Value> value;  // empty when the stored value is of no type we read
    };
    static constexpr std::size_t kMaxKept = 4096;

    // The entry of key as committed now, or null when the query failed. It stays valid until
    // the next call that reads or writes.
    const Entry* Find(std::string_view key);
    const Entry* FindUncached(std::string_view key);
    template <typename T>
    bool ReadAs(std::string_view key, T& value);
    std::optional<Entry> Fetch(std::string_view key);  // empty when the query failed
    void KeepOwnWrite(std::string_view key, Value value);
    bool Upsert(std::string_view key, const Value& value);
    void RetryUnsaved();

    void Open(std::chrono::milliseconds busyTimeout);
    bool VerifyExisting();  // returns true when the file holds no schema yet
    void Configure();
    void CreateSchema();
    void WatchForCommits();
    Statement Prepare(const char* sql);
    [[noreturn]] void Refuse(const std::string& problem, const std::string& advice) const;
    [[noreturn]] void RefuseForSqliteError(int code, const std::string& doing) const;
    void LogFailure(const std::string& what) const;
    bool Execute(const char* sql);

    std::filesystem::path file_;
    std::unique_ptr<sqlite3, CloseDatabase> db_;  // declared before the statements: closed last
    Statement select_;
    Statement upsert_;
    Statement selectAll_;
    bool wal_ = false;
    std::unique_ptr<WalChangeWatch> watch_;  // null when the file is not in WAL mode
    WalChangeWatch::Stamp keptStamp_{};      // the state of the file that kept_ shows
    KeyTable<Entry> kept_;
    Entry fetched_;  // what Find returns when nothing is kept (no wal-index)
    // Values whose write failed, newest per key; reads see them and they are retried until
    // they land, so a full disk loses nothing that frees up before the game ends.
    std::map<std::string, Value, std::less<>> unsaved_;
    std::string unsavedReason_;
    bool batchBegun_ = false;  // BeginBatch holds the write lock for the next WriteBatch
};

}  // namespace prefs
