/*
 * Keeps the account in SQLite and turns each failure into a StoreAccountError. Opening first reads
 * who wrote the file and whether it is intact, and only then sets the journal mode and creates
 * what is missing. After that, reads go through Select, single writes through Run, and scripts and
 * transaction bounds through Exec. Select has one fixed row shape of three texts and a number, so
 * queries for a single value fill the texts with blanks and return their number in expiresMs.
 */
#include "platform/iap/StoreAccount.h"

#include <sqlite3.h>

namespace iap {

namespace {

// Run at every open, hence IF NOT EXISTS. The product keys hold one row per product, which is what
// lets INSERT OR REPLACE swap in a newer one. In pending, seq gives the delivery order and the
// unique transaction_id rejects a second row for the same purchase.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS owned (product TEXT PRIMARY KEY NOT NULL, transaction_id TEXT NOT NULL,"
    " receipt TEXT NOT NULL) WITHOUT ROWID;"
    "CREATE TABLE IF NOT EXISTS subscriptions (product TEXT PRIMARY KEY NOT NULL, expires_ms INTEGER NOT NULL,"
    " transaction_id TEXT NOT NULL, receipt TEXT NOT NULL) WITHOUT ROWID;"
    "CREATE TABLE IF NOT EXISTS pending (seq INTEGER PRIMARY KEY AUTOINCREMENT, transaction_id TEXT NOT NULL UNIQUE,"
    " product TEXT NOT NULL, receipt TEXT NOT NULL);";

// Finalizes the statement on every way out, exceptions included; finalizing null does nothing.
struct Statement {
    sqlite3_stmt* raw = nullptr;
    ~Statement() { sqlite3_finalize(raw); }
};

std::string Column(sqlite3_stmt* s, int column) {
    // A NULL column becomes an empty string. The length is asked for after the text, so it counts
    // the bytes of the UTF-8 form just returned.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s, column));
    return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(s, column))) : std::string();
}

}  // namespace

void StoreAccount::Close::operator()(sqlite3* db) const { sqlite3_close_v2(db); }

StoreAccount::StoreAccount(std::filesystem::path file) : file_(std::move(file)) { Open(); }

StoreAccount::~StoreAccount() = default;

void StoreAccount::Open() {
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(file_.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // Taken over before the result is checked: SQLite usually hands out a connection even when
    // opening fails, and it must be closed and holds the message Fail reads.
    db_.reset(raw);
    if (rc != SQLITE_OK) Fail("opening it failed");
    // Waits up to 5 seconds for a lock held by another connection, such as the tool's, before
    // reporting an error.
    sqlite3_busy_timeout(db_.get(), 5000);
    // Read before anything is written: a foreign file must stay as it is.
    const auto appId = Select("SELECT '', '', '', application_id FROM pragma_application_id");
    const auto version = Select("SELECT '', '', '', user_version FROM pragma_user_version");
    const auto objects = Select("SELECT '', '', '', count(*) FROM sqlite_schema");
    // A new file has no schema objects. Its application id is still 0, so the checks below apply
    // only when something is in it.
    const bool empty = objects.at(0).expiresMs == 0;
    if (!empty && appId.at(0).expiresMs != kApplicationId)
        throw StoreAccountError("Cannot use the store account '" + file_.string() +
                                "': it is a database of another program. Move it aside to start with a fresh account.");
    // An equal or lower version passes and is stamped with the current one below.
    if (!empty && version.at(0).expiresMs > kFormatVersion)
        throw StoreAccountError("Cannot use the store account '" + file_.string() +
                                "': it was written by a newer version of the game.");
    // The full check, as the saves get at open: a file damaged mid-way passes the reads above,
    // and a purchase committed into it would be built on pages that are not what they claim.
    if (!empty) {
        // The argument 1 ends the check at the first problem. The single row holds either ok or
        // the problem's text, read from the first column, productId.
        const auto check = Select("SELECT integrity_check, '', '', 0 FROM pragma_integrity_check(1)");
        if (check.empty() || check.front().productId != "ok")
            Refuse("it is damaged (" + (check.empty() ? std::string("no check result") : check.front().productId) +
                   ")");
    }
    // Kept out of the transaction below, because SQLite cannot switch to WAL inside one. The
    // synchronous setting belongs to the connection and has to be made at every open.
    Exec("PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL;");
    // Tables and stamps are committed together. If a crash could leave tables without the
    // application id, the next open would take the file for another program's and refuse it.
    Exec(std::string("BEGIN IMMEDIATE;") + kSchema + "PRAGMA application_id = " + std::to_string(kApplicationId) +
         "; PRAGMA user_version = " + std::to_string(kFormatVersion) + "; COMMIT;");
}

void StoreAccount::Fail(const std::string& doing) const {
    const std::string detail = db_ ? sqlite3_errmsg(db_.get()) : "out of memory";
    // The low byte of an extended code is its primary code: 267, a corrupt virtual table, becomes
    // 11, SQLITE_CORRUPT, so all variants of damage are recognised. There is no connection at all
    // only when memory ran out.
    const int code = db_ ? sqlite3_extended_errcode(db_.get()) & 0xff : SQLITE_NOMEM;
    if (code == SQLITE_CORRUPT) Refuse("it is damaged (" + detail + ")");
    if (code == SQLITE_NOTADB) Refuse("it is not an SQLite database");
    throw StoreAccountError("Cannot use the store account '" + file_.string() + "': " + doing + " (" + detail + ")");
}

void StoreAccount::Refuse(const std::string& problem) const {
    throw StoreAccountError("Cannot use the store account '" + file_.string() + "': " + problem +
                            ". The file has been left as it is. Move it aside to start with a fresh account (purchases "
                            "the game has not taken up yet stay in the old file), or start with --data-dir DIR to "
                            "use another directory.");
}

void StoreAccount::Exec(const std::string& sql) {
    if (sqlite3_exec(db_.get(), sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK) return;
    // Copied first, as the ROLLBACK below would replace the connection's message.
    const std::string detail = sqlite3_errmsg(db_.get());
    // A script stops at its first failing statement and can leave its BEGIN open; autocommit is
    // off exactly then. This also cleans up after a COMMIT that failed.
    if (!sqlite3_get_autocommit(db_.get())) sqlite3_exec(db_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    throw StoreAccountError("Cannot use the store account '" + file_.string() + "': writing it failed (" + detail +
                            ")");
}

// Binds the texts as ?1, ?2, ... and the numbers after them.
void StoreAccount::Run(const char* sql, const std::vector<std::string>& texts,
                       const std::vector<std::int64_t>& numbers) {
    // For statements that return no rows: a result row would count as a failure. Parameters are
    // numbered from 1, so three texts and one number fill ?1 to ?4. It never rolls back; a caller
    // with an open transaction does that.
    Statement s;
    if (sqlite3_prepare_v2(db_.get(), sql, -1, &s.raw, nullptr) != SQLITE_OK) Fail("writing it failed");
    int index = 1;
    for (const auto& text : texts)
        sqlite3_bind_text64(s.raw, index++, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
    for (std::int64_t number : numbers) sqlite3_bind_int64(s.raw, index++, number);
    if (sqlite3_step(s.raw) != SQLITE_DONE) Fail("writing it failed");
}

// Rows of (product, transaction, receipt, number).
std::vector<StoreAccount::Entry> StoreAccount::Select(const char* sql, const std::string& parameter) {
    Statement s;
    if (sqlite3_prepare_v2(db_.get(), sql, -1, &s.raw, nullptr) != SQLITE_OK) Fail("reading it failed");
    // An empty parameter is left unbound and so is NULL. A comparison with NULL is never true, so
    // looking up an empty product id finds nothing.
    if (!parameter.empty())
        sqlite3_bind_text64(s.raw, 1, parameter.data(), parameter.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
    std::vector<Entry> rows;
    int rc;
    while ((rc = sqlite3_step(s.raw)) == SQLITE_ROW)
        rows.push_back({Column(s.raw, 0), Column(s.raw, 1), Column(s.raw, 2), sqlite3_column_int64(s.raw, 3)});
    // An error halfway throws, so callers never take a partial list for the whole.
    if (rc != SQLITE_DONE) Fail("reading it failed");
    return rows;
}

std::vector<StoreAccount::Entry> StoreAccount::Owned() {
    return Select("SELECT product, transaction_id, receipt, 0 FROM owned ORDER BY product");
}

// Includes subscriptions that have run out; callers compare expires_ms themselves.
std::vector<StoreAccount::Entry> StoreAccount::Subscriptions() {
    return Select("SELECT product, transaction_id, receipt, expires_ms FROM subscriptions ORDER BY product");
}

std::optional<StoreAccount::Entry> StoreAccount::Subscription(const std::string& productId) {
    auto rows =
        Select("SELECT product, transaction_id, receipt, expires_ms FROM subscriptions WHERE product = ?1", productId);
    if (rows.empty()) return std::nullopt;
    return rows.front();
}

std::vector<StoreAccount::Entry> StoreAccount::Pending() {
    return Select("SELECT product, transaction_id, receipt, 0 FROM pending ORDER BY seq");
}

bool StoreAccount::Owns(const std::string& productId) {
    return !Select("SELECT product, transaction_id, receipt, 0 FROM owned WHERE product = ?1", productId).empty();
}

void StoreAccount::RecordPurchase(const ProductDefinition& product, const Receipt& receipt) {
    const std::string text = receipt.Encode();
    // Takes the write lock at once, so waiting for another connection happens here and not between
    // the inserts.
    Exec("BEGIN IMMEDIATE");
    try {
        // Every type of product gets a pending row; a consumable gets nothing else. A transaction
        // id that is still pending fails here and undoes the whole purchase.
        Run("INSERT INTO pending (transaction_id, product, receipt) VALUES (?1, ?2, ?3)",
            {receipt.transactionId, product.id, text});
        if (product.type == ProductType::NonConsumable)
            Run("INSERT OR REPLACE INTO owned (product, transaction_id, receipt) VALUES (?1, ?2, ?3)",
                {product.id, receipt.transactionId, text});
        if (product.type == ProductType::Subscription)
            Run("INSERT OR REPLACE INTO subscriptions (product, transaction_id, receipt, expires_ms) VALUES (?1, ?2, "
                "?3, ?4)",
                {product.id, receipt.transactionId, text}, {receipt.expiresMs});
    } catch (...) {
        // Run leaves the transaction open when it throws. The result of the rollback is ignored,
        // so that the caller sees the first error.
        sqlite3_exec(db_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
    // Outside the try block, since Exec rolls back by itself when the commit fails.
    Exec("COMMIT");
}

void StoreAccount::AddPending(const std::string& productId, const std::string& transactionId,
                              const std::string& receiptText) {
    // The receipt text is stored as given, without being parsed. A single statement is its own
    // transaction.
    Run("INSERT INTO pending (transaction_id, product, receipt) VALUES (?1, ?2, ?3)",
        {transactionId, productId, receiptText});
}

// Adds no pending row, so a running game is not sent anything; the new receipt shows when the
// subscriptions are next read.
void StoreAccount::ReplaceSubscription(const std::string& productId, const Receipt& receipt) {
    Run("INSERT OR REPLACE INTO subscriptions (product, transaction_id, receipt, expires_ms) VALUES (?1, ?2, ?3, ?4)",
        {productId, receipt.transactionId, receipt.Encode()}, {receipt.expiresMs});
}

bool StoreAccount::Confirm(const std::string& transactionId) {
    Run("DELETE FROM pending WHERE transaction_id = ?1", {transactionId});
    // Counts the rows of the DELETE just run, so no other write may come between. Confirming the
    // same id twice gives true, then false.
    return sqlite3_changes(db_.get()) > 0;
}

// Rows from AddPending count as well. Three rows of which two are confirmed still give 3; before
// the first insert there is no sequence row and COALESCE gives 0.
std::int64_t StoreAccount::PurchasesRecorded() {
    // AUTOINCREMENT keeps the largest sequence number ever given, also once its row is confirmed.
    return Select("SELECT '', '', '', COALESCE((SELECT seq FROM sqlite_sequence WHERE name = 'pending'), 0)")
        .at(0)
        .expiresMs;
}

// Only good for comparing with an earlier value from the same object, as SQLite keeps this number
// per connection.
std::int64_t StoreAccount::DataVersion() {
    return Select("SELECT '', '', '', data_version FROM pragma_data_version").at(0).expiresMs;
}

}  // namespace iap
