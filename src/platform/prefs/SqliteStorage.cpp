#include "platform/prefs/SqliteStorage.h"

#include <sqlite3.h>

#include <cmath>
#include <iterator>
#include <limits>

#include "platform/engine/Debug.h"

namespace prefs {

namespace {

constexpr const char* kCreateSchemaSql =
    "BEGIN IMMEDIATE;"
    "CREATE TABLE IF NOT EXISTS prefs ("
    "  key TEXT PRIMARY KEY NOT NULL,"
    "  value"
    ") WITHOUT ROWID;";

constexpr const char* kMoveAside =
    "The file has been left as it is. Move it aside to start with fresh preferences, "
    "or start with --data-dir DIR to use another directory.";
constexpr const char* kOtherDirectory = "or start with --data-dir DIR to use another directory.";

// Runs sql and collects the first column of every row as text.
int QueryColumn(sqlite3* db, const char* sql, std::vector<std::string>& rows) {
    sqlite3_stmt* raw = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &raw, nullptr);
    if (rc != SQLITE_OK) return rc;
    while ((rc = sqlite3_step(raw)) == SQLITE_ROW) {
        const unsigned char* text = sqlite3_column_text(raw, 0);
        rows.emplace_back(text ? reinterpret_cast<const char*>(text) : "");
    }
    sqlite3_finalize(raw);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

// sqlite3_bind_text64 reads a null pointer as SQL NULL, which an empty string_view may carry.
// Bound without a copy: every use binds afresh right before it steps.
int BindText(sqlite3_stmt* statement, int index, std::string_view text) {
    return sqlite3_bind_text64(statement, index, text.empty() ? "" : text.data(), text.size(), SQLITE_STATIC,
                               SQLITE_UTF8);
}

int BindValue(sqlite3_stmt* statement, int index, const Value& value) {
    if (const auto* i = std::get_if<std::int32_t>(&value)) return sqlite3_bind_int(statement, index, *i);
    if (const auto* f = std::get_if<float>(&value)) {
        if (std::isnan(*f)) return sqlite3_bind_null(statement, index);
        return sqlite3_bind_double(statement, index, static_cast<double>(*f));
    }
    return BindText(statement, index, std::get<std::string>(value));
}

// Anything the game could not have written (a blob, an int or float out of range, possible only
// through a hand edit) reads as no value at all.
std::optional<Value> ColumnValue(sqlite3_stmt* statement, int column) {
    switch (sqlite3_column_type(statement, column)) {
        case SQLITE_INTEGER: {
            sqlite3_int64 v = sqlite3_column_int64(statement, column);
            if (v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max())
                return std::nullopt;
            // Built in place: moving a temporary variant into the optional trips a false
            // "maybe uninitialized" warning in GCC 12.
            return std::optional<Value>(std::in_place, std::in_place_type<std::int32_t>, static_cast<std::int32_t>(v));
        }
        case SQLITE_FLOAT: {
            double v = sqlite3_column_double(statement, column);
            if (std::isfinite(v) && std::fabs(v) > std::numeric_limits<float>::max()) return std::nullopt;
            return std::optional<Value>(std::in_place, std::in_place_type<float>, static_cast<float>(v));
        }
        case SQLITE_NULL:
            return std::optional<Value>(std::in_place, std::in_place_type<float>,
                                        std::numeric_limits<float>::quiet_NaN());
        case SQLITE_TEXT: {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
            int bytes = sqlite3_column_bytes(statement, column);
            return std::optional<Value>(std::in_place, std::in_place_type<std::string>, text ? text : "",
                                        static_cast<std::size_t>(bytes));
        }
        default: return std::nullopt;
    }
}

}  // namespace

void SqliteStorage::CloseDatabase::operator()(sqlite3* db) const { sqlite3_close_v2(db); }
void SqliteStorage::FinalizeStatement::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

SqliteStorage::SqliteStorage(std::filesystem::path file, std::chrono::milliseconds busyTimeout)
    : file_(std::move(file)) {
    Open(busyTimeout);
    bool fresh = VerifyExisting();
    Configure();
    if (fresh) CreateSchema();
    // Verified as ours: closing may now fold the log back into the file as usual.
    sqlite3_db_config(db_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    select_ = Prepare("SELECT value FROM prefs WHERE key = ?1");
    upsert_ = Prepare(
        "INSERT INTO prefs (key, value) VALUES (?1, ?2) "
        "ON CONFLICT (key) DO UPDATE SET value = excluded.value");
    selectAll_ = Prepare("SELECT key, value FROM prefs ORDER BY key");
    if (wal_) WatchForCommits();
}

SqliteStorage::~SqliteStorage() = default;

void SqliteStorage::Open(std::chrono::milliseconds busyTimeout) {
    sqlite3* raw = nullptr;
    int rc = sqlite3_open_v2(file_.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    db_.reset(raw);
    if (rc != SQLITE_OK) RefuseForSqliteError(rc, "opening it failed");
    sqlite3_extended_result_codes(db_.get(), 1);
    sqlite3_busy_timeout(db_.get(), static_cast<int>(busyTimeout.count()));
    // Until the file is known to be ours, closing must not checkpoint a log into it.
    sqlite3_db_config(db_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    if (sqlite3_db_readonly(db_.get(), "main") == 1)
        Refuse("it is read-only, so the game could not keep its progress",
               std::string("Make the file and its directory writable, ") + kOtherDirectory);
}

bool SqliteStorage::VerifyExisting() {
    sqlite3* db = db_.get();
    std::vector<std::string> objects, appId, version;
    // Reading the schema is the first access to the file: a non-database fails right here.
    int rc = QueryColumn(db, "SELECT count(*) FROM sqlite_schema", objects);
    if (rc == SQLITE_OK) rc = QueryColumn(db, "PRAGMA application_id", appId);
    if (rc == SQLITE_OK) rc = QueryColumn(db, "PRAGMA user_version", version);
    if (rc != SQLITE_OK) RefuseForSqliteError(rc, "reading it failed");

    const bool ours = std::stoll(appId.at(0)) == kApplicationId;
    if (objects.at(0) == "0" && (ours || appId.at(0) == "0")) return true;
    if (!ours) Refuse("it is an SQLite database of another program, not Brimvale Drive preferences", kMoveAside);
    if (std::stoll(version.at(0)) > kFormatVersion)
        Refuse("it was written by a newer version of Brimvale Drive (format " + version.at(0) +
                   ", this version reads up to " + std::to_string(kFormatVersion) + ")",
               std::string("Run the newer version, ") + kOtherDirectory);

    std::vector<std::string> columns, check;
    rc = QueryColumn(db, "SELECT name || ':' || pk FROM pragma_table_info('prefs') ORDER BY cid", columns);
    if (rc != SQLITE_OK) RefuseForSqliteError(rc, "reading it failed");
    if (columns != std::vector<std::string>{"key:1", "value:0"})
        Refuse("it is damaged: its preferences table is missing or malformed", kMoveAside);
    // The full check: the quick one misses rows out of key order, which make point lookups miss
    // keys that are there, and a write then adds the key a second time.
    rc = QueryColumn(db, "PRAGMA integrity_check(1)", check);
    if (rc != SQLITE_OK) RefuseForSqliteError(rc, "checking it failed");
    if (check.empty() || check.front() != "ok")
        Refuse("it is damaged (" + (check.empty() ? std::string("no check result") : check.front()) + ")", kMoveAside);
    return false;
}

void SqliteStorage::Configure() {
    std::vector<std::string> mode;
    int rc = QueryColumn(db_.get(), "PRAGMA journal_mode = WAL", mode);
    if (rc == SQLITE_OK) {
        mode.clear();
        rc = QueryColumn(db_.get(), "PRAGMA synchronous = NORMAL", mode);
    }
    // Where fsync alone does not reach the platter (macOS), the checkpoint of Save must ask for more.
    if (rc == SQLITE_OK) rc = QueryColumn(db_.get(), "PRAGMA checkpoint_fullfsync = ON", mode);
    if (rc != SQLITE_OK) RefuseForSqliteError(rc, "preparing it for use failed");
    std::vector<std::string> journal;
    wal_ = QueryColumn(db_.get(), "PRAGMA journal_mode", journal) == SQLITE_OK && !journal.empty() &&
           journal.front() == "wal";
    if (!wal_)
        engine::Debug::LogWarning("prefs: " + file_.string() + " cannot use a write-ahead log (journal mode " +
                                  (journal.empty() ? std::string("unknown") : journal.front()) +
                                  "); writes stay safe but are slower");
}

void SqliteStorage::CreateSchema() {
    // IF NOT EXISTS: the tool and the game may both be creating the same new file.
    const std::string sql = std::string(kCreateSchemaSql) +
                            "PRAGMA application_id = " + std::to_string(kApplicationId) + ";" +
                            "PRAGMA user_version = " + std::to_string(kFormatVersion) + ";" + "COMMIT;";
    int rc = sqlite3_exec(db_.get(), sql.c_str(), nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK) return;
    std::string message = sqlite3_errmsg(db_.get());
    if (!sqlite3_get_autocommit(db_.get())) sqlite3_exec(db_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    Refuse("creating it failed (" + message + ")",
           std::string("Check that the directory can be written and has free space, ") + kOtherDirectory);
}

void SqliteStorage::WatchForCommits() {
    std::vector<std::string> rows;
    // A read in WAL mode maps the wal-index, which the watch needs to find.
    if (QueryColumn(db_.get(), "SELECT count(*) FROM prefs", rows) != SQLITE_OK) return;
    auto watch = std::make_unique<WalChangeWatch>(db_.get());
    if (!watch->Active()) return;
    keptStamp_ = watch->Current();
    watch_ = std::move(watch);
}

SqliteStorage::Statement SqliteStorage::Prepare(const char* sql) {
    sqlite3_stmt* raw = nullptr;
    int rc = sqlite3_prepare_v3(db_.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
    Statement statement(raw);
    if (rc != SQLITE_OK) RefuseForSqliteError(rc, "preparing it for use failed");
    return statement;
}

void SqliteStorage::Refuse(const std::string& problem, const std::string& advice) const {
    throw StorageOpenError("Cannot use the saved preferences file '" + file_.string() + "': " + problem + ". " +
                           advice);
}

void SqliteStorage::RefuseForSqliteError(int code, const std::string& doing) const {
    std::string detail = db_ ? sqlite3_errmsg(db_.get()) : sqlite3_errstr(code);
    switch (code & 0xff) {
        case SQLITE_NOTADB: Refuse("it is not an SQLite database", kMoveAside);
        case SQLITE_CORRUPT: Refuse("it is damaged (" + detail + ")", kMoveAside);
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            Refuse("another program keeps it locked (" + detail + ")",
                   std::string("Close that program and try again, ") + kOtherDirectory);
        case SQLITE_CANTOPEN:
        case SQLITE_PERM:
        case SQLITE_READONLY:
        case SQLITE_AUTH:
            Refuse("it cannot be opened for reading and writing (" + detail + ")",
                   std::string("Check that its directory exists and that the file and the directory can be written, ") +
                       kOtherDirectory);
        case SQLITE_FULL:
            Refuse("the disk is full (" + detail + ")", std::string("Free some space, ") + kOtherDirectory);
        default: Refuse(doing + " (" + detail + ")", kMoveAside);
    }
}

void SqliteStorage::LogFailure(const std::string& what) const {
    engine::Debug::LogError("prefs: could not " + what + " " + file_.string() + ": " + sqlite3_errmsg(db_.get()));
}

bool SqliteStorage::HasKey(std::string_view key) {
    const Entry* entry = Find(key);
    return entry && entry->exists;
}

std::optional<Value> SqliteStorage::Read(std::string_view key) {
    const Entry* entry = Find(key);
    return entry ? entry->value : std::nullopt;
}

template <typename T>
bool SqliteStorage::ReadAs(std::string_view key, T& value) {
    const Entry* entry = Find(key);
    const T* typed = entry && entry->value ? std::get_if<T>(&*entry->value) : nullptr;
    if (typed) value = *typed;
    return typed != nullptr;
}

bool SqliteStorage::ReadInt(std::string_view key, std::int32_t& value) { return ReadAs(key, value); }
bool SqliteStorage::ReadFloat(std::string_view key, float& value) { return ReadAs(key, value); }

// The read the game makes many times a frame: a kept value, nothing waiting to be written, no
// commit since. Everything else goes the long way.
const SqliteStorage::Entry* SqliteStorage::Find(std::string_view key) {
    if (unsaved_.empty() && watch_ && watch_->Shows(keptStamp_))
        if (const Entry* kept = kept_.Find(key)) return kept;
    return FindUncached(key);
}

const SqliteStorage::Entry* SqliteStorage::FindUncached(std::string_view key) {
    if (auto it = unsaved_.find(key); it != unsaved_.end()) {
        fetched_ = Entry{true, it->second};
        return &fetched_;
    }
    if (!watch_) {
        std::optional<Entry> entry = Fetch(key);
        if (!entry) return nullptr;
        fetched_ = std::move(*entry);
        return &fetched_;
    }
    // Any commit since the entries were read, own writes included, makes them all suspect. An
    // entry fetched while a commit lands is dropped at the next look, as the stamp has moved.
    if (!watch_->Shows(keptStamp_)) {
        kept_.Clear();
        keptStamp_ = watch_->Current();
    } else if (const Entry* kept = kept_.Find(key)) {
        return kept;
    }
    std::optional<Entry> entry = Fetch(key);
    if (!entry) return nullptr;
    if (kept_.size() >= kMaxKept) kept_.Clear();
    return &kept_.Put(key, std::move(*entry));
}

std::optional<SqliteStorage::Entry> SqliteStorage::Fetch(std::string_view key) {
    sqlite3_stmt* s = select_.get();
    std::optional<Entry> entry;
    int rc = BindText(s, 1, key);
    if (rc == SQLITE_OK) rc = sqlite3_step(s);
    if (rc == SQLITE_ROW)
        entry = Entry{true, ColumnValue(s, 0)};
    else if (rc == SQLITE_DONE)
        entry = Entry{};
    else
        LogFailure("read \"" + std::string(key) + "\" from");
    sqlite3_reset(s);
    return entry;
}

void SqliteStorage::Write(std::string_view key, Value value) {
    RetryUnsaved();
    const bool keptCurrent = watch_ && watch_->Shows(keptStamp_);
    if (!Upsert(key, value)) {
        if (!unsaved_.contains(key)) LogFailure("write \"" + std::string(key) + "\" to");
        unsavedReason_ = sqlite3_errmsg(db_.get());
        unsaved_.insert_or_assign(std::string(key), std::move(value));
        return;
    }
    if (auto it = unsaved_.find(key); it != unsaved_.end()) unsaved_.erase(it);
    if (keptCurrent) KeepOwnWrite(key, std::move(value));
}

bool SqliteStorage::Upsert(std::string_view key, const Value& value) {
    sqlite3_stmt* s = upsert_.get();
    int rc = BindText(s, 1, key);
    if (rc == SQLITE_OK) rc = BindValue(s, 2, value);
    if (rc == SQLITE_OK) rc = sqlite3_step(s);
    sqlite3_reset(s);
    return rc == SQLITE_DONE;
}

bool SqliteStorage::Execute(const char* sql) {
    return sqlite3_exec(db_.get(), sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

bool SqliteStorage::BeginBatch() {
    if (batchBegun_) return true;
    // IMMEDIATE takes the write lock up front, so the batch waits for the tool's writes (busy
    // timeout) instead of failing halfway through.
    if (!Execute("BEGIN IMMEDIATE")) {
        LogFailure("start a transaction on");
        return false;
    }
    batchBegun_ = true;
    return true;
}

void SqliteStorage::AbandonBatch() {
    if (!batchBegun_) return;
    batchBegun_ = false;
    Execute("ROLLBACK");
}

bool SqliteStorage::WriteBatch(const Batch& batch) {
    if (!BeginBatch()) return false;
    batchBegun_ = false;
    bool written = true;
    for (const auto& [key, value] : batch)
        if (!(written = Upsert(key, value))) break;
    if (!written) LogFailure("write a transaction to");
    if (written && !(written = Execute("COMMIT"))) LogFailure("commit a transaction to");
    // A value the batch wrote is newer than one of the same key still waiting to be retried.
    if (written)
        for (const auto& entry : batch)
            if (auto it = unsaved_.find(entry.first); it != unsaved_.end()) unsaved_.erase(it);
    if (!sqlite3_get_autocommit(db_.get())) Execute("ROLLBACK");
    // Whatever the outcome, the kept values may no longer be what the file holds.
    kept_.Clear();
    return written;
}

// Failed writes are tried again, quietly (each was logged when it first failed), before every
// later write and at Save, so they land as soon as the disk has room again.
void SqliteStorage::RetryUnsaved() {
    for (auto it = unsaved_.begin(); it != unsaved_.end();) {
        if (!Upsert(it->first, it->second)) {
            unsavedReason_ = sqlite3_errmsg(db_.get());
            return;
        }
        it = unsaved_.erase(it);
    }
}

std::size_t SqliteStorage::UnsavedCount() const { return unsaved_.size(); }

std::string SqliteStorage::UnsavedReason() const { return unsaved_.empty() ? std::string() : unsavedReason_; }

// The kept values stay good across an own write only when that write was the one commit
// since they were read; a commit of another program in between leaves them to be dropped.
void SqliteStorage::KeepOwnWrite(std::string_view key, Value value) {
    const WalChangeWatch::Stamp now = watch_->Current();
    if (WalChangeWatch::CommitsBetween(keptStamp_, now) != 1) return;
    keptStamp_ = now;
    if (auto* f = std::get_if<float>(&value); f && std::isnan(*f)) *f = std::numeric_limits<float>::quiet_NaN();
    kept_.Put(key, Entry{true, std::move(value)});
}

std::vector<std::pair<std::string, Value>> SqliteStorage::ReadAll() {
    sqlite3_stmt* s = selectAll_.get();
    std::vector<std::pair<std::string, Value>> entries;
    int rc;
    while ((rc = sqlite3_step(s)) == SQLITE_ROW) {
        std::optional<Value> value = ColumnValue(s, 1);
        if (!value) continue;
        const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
        entries.emplace_back(std::string(key ? key : "", static_cast<std::size_t>(sqlite3_column_bytes(s, 0))),
                             std::move(*value));
    }
    if (rc != SQLITE_DONE) LogFailure("list the keys of");
    sqlite3_reset(s);
    if (unsaved_.empty()) return entries;
    std::map<std::string, Value, std::less<>> merged(std::make_move_iterator(entries.begin()),
                                                     std::make_move_iterator(entries.end()));
    for (const auto& [key, value] : unsaved_) merged.insert_or_assign(key, value);
    return {std::make_move_iterator(merged.begin()), std::make_move_iterator(merged.end())};
}

void SqliteStorage::Save() {
    RetryUnsaved();
    int rc = sqlite3_wal_checkpoint_v2(db_.get(), nullptr, SQLITE_CHECKPOINT_FULL, nullptr, nullptr);
    if (rc != SQLITE_OK) LogFailure("save");
}

}  // namespace prefs
