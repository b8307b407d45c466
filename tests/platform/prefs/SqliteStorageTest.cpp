/*
 * Exercises SqliteStorage on real files: persistence, sharing between connections and processes,
 * refusal of files it must not touch, and failed or interrupted writes. RawConnection plays the
 * other program, reaching the file without the storage to inspect, lock or spoil it. The files to
 * refuse come from a table of makers, and one parameterised test compares their bytes before and
 * after the attempt. The tests on a full disk, live reads and killed writers fork a child, which
 * has to end through _exit or a signal so that it does not run on into the test runner.
 */
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <functional>
#include <random>

#include "TempDir.h"
#include "platform/engine/Debug.h"
#include "platform/prefs/SqliteStorage.h"

using prefs::SqliteStorage;
using prefs::StorageOpenError;
using prefs_test::ReadBytes;
using prefs_test::TempDir;
using prefs_test::WriteBytes;

namespace {

// A second, plain connection to the file: what the tool or another program would do.
class RawConnection {
public:
    // SQLite hands back a handle even when opening fails, which is why the message can be read
    // from it and the destructor closes it in either case.
    explicit RawConnection(const std::filesystem::path& file) {
        if (sqlite3_open(file.c_str(), &db_) != SQLITE_OK) ADD_FAILURE() << sqlite3_errmsg(db_);
    }
    ~RawConnection() { sqlite3_close(db_); }
    // Closes as a crashed program would leave the file: changes still only in the write-ahead log.
    void KeepLogOnClose() { sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr); }
    // Runs one or more statements separated by semicolons and stops at the first that fails. A
    // failure is recorded without ending the test, so a destructor or later cleanup still runs.
    void Exec(const std::string& sql) {
        char* error = nullptr;
        if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK)
            ADD_FAILURE() << sql << ": " << error;
        // On success the pointer is still null, which sqlite3_free ignores.
        sqlite3_free(error);
    }
    // Gives the first column of the first row, or "<error>" if the query does not compile or
    // yields no row. The text is copied before finalize, because SQLite releases the column's
    // buffer there.
    std::string QueryText(const std::string& sql) {
        sqlite3_stmt* s = nullptr;
        std::string result = "<error>";
        if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &s, nullptr) == SQLITE_OK && sqlite3_step(s) == SQLITE_ROW)
            result = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
        sqlite3_finalize(s);
        return result;
    }

private:
    sqlite3* db_ = nullptr;
};

// Gives "ok" for a sound file. The connection is a temporary, closed by the time the caller has
// the answer.
std::string IntegrityCheck(const std::filesystem::path& file) {
    return RawConnection(file).QueryText("PRAGMA integrity_check");
}

TEST(SqliteStorage, ValuesSurviveReopeningWithOrWithoutSave) {
    TempDir dir;
    {
        SqliteStorage s(dir.File());
        s.SetInt("Coins", 1000);
        s.Save();
        // Written after the last Save, so these two values show that closing without a save loses
        // nothing.
        s.SetFloat("DASDWGGGW", 0.1f);
        s.SetString("ZVBCCUSER", "Ada");
    }
    SqliteStorage s(dir.File());
    EXPECT_EQ(s.GetInt("Coins"), 1000);
    EXPECT_EQ(s.GetFloat("DASDWGGGW"), 0.1f);
    EXPECT_EQ(s.GetString("ZVBCCUSER"), "Ada");
    // WAL mode is recorded in the file itself, so a plain connection that never asked for it sees
    // it too.
    EXPECT_EQ(RawConnection(dir.File()).QueryText("PRAGMA journal_mode"), "wal");
}

// The game reads the same keys every frame while the tool may write them at any moment.
TEST(SqliteStorage, TwoOpenStoragesOnOneFileSeeEachOthersWrites) {
    TempDir dir;
    SqliteStorage game(dir.File());
    SqliteStorage tool(dir.File());
    game.SetInt("Coins", 1000);
    // The game reads twice so that the second read may come from what it kept, and then the tool
    // writes. In the first round both see 1000 and the tool writes 1001; the next round fails if
    // the game still answers 1000.
    for (std::int32_t coins = 1000; coins < 1003; ++coins) {
        EXPECT_EQ(game.GetInt("Coins"), coins);
        EXPECT_EQ(game.GetInt("Coins"), coins);
        EXPECT_EQ(tool.GetInt("Coins"), coins);
        tool.SetInt("Coins", coins + 1);
    }
    // Absence must not be remembered past another connection's write either.
    EXPECT_FALSE(game.HasKey("vip_driver"));
    tool.SetString("vip_driver", "true");
    EXPECT_TRUE(game.HasKey("vip_driver"));
    EXPECT_EQ(game.GetString("vip_driver"), "true");
    game.SetString("vip_driver", "false");
    EXPECT_EQ(tool.GetString("vip_driver"), "false");
    game.Save();
    tool.Save();
}

TEST(SqliteStorage, AnEmptyFileIsTakenAsANewStore) {
    TempDir dir;
    // SQLite itself treats a file of zero bytes as an empty database, so it must not be refused as
    // foreign.
    WriteBytes(dir.File(), "");
    SqliteStorage s(dir.File());
    s.SetInt("Coins", 5);
    EXPECT_EQ(s.GetInt("Coins"), 5);
}

TEST(SqliteStorage, StoresValuesInSqliteOwnTypes) {
    TempDir dir;
    {
        SqliteStorage s(dir.File());
        s.SetInt("i", 3);
        s.SetFloat("f", 2.5f);
        s.SetString("s", "3");
    }
    RawConnection raw(dir.File());
    // The string "3" must stay text; a column that converted it to a number would lose the
    // difference between SetString and SetInt.
    EXPECT_EQ(raw.QueryText("SELECT group_concat(key || '=' || typeof(value), ',') FROM prefs"),
              "f=real,i=integer,s=text");
}

// What the player might find in place of the preferences file, and how it must be refused.
struct RefusedFile {
    // Becomes part of the test's name, so it must be unique in the table and made only of
    // characters allowed in an identifier.
    const char* name;
    // Builds the file at the given path. It must have closed its connections on return, because
    // the bytes are recorded right after.
    std::function<void(const std::filesystem::path&)> make;
    const char* problem;  // part of the message that says what is wrong
};

// Builds a genuine store for the makers to spoil. The storage closes on return, before they touch
// the file.
void MakeStoreWith(const std::filesystem::path& file, int keys) {
    SqliteStorage s(file);
    for (int i = 0; i < keys; ++i) s.SetString("key" + std::to_string(i), std::string(100, 'v'));
}

// The entries go wrong at different depths, from the header through the pages and the schema to
// the order of rows, so that no single check in the storage can catch them all.
const RefusedFile kRefusedFiles[] = {
    {"TextFile",
     [](const auto& f) {
         std::string text;
         for (int i = 0; i < 200; ++i) text += "my notes, not a database\n";
         WriteBytes(f, text);
     },
     "not an SQLite database"},
    {"GarbageAfterTheMagic",
     [](const auto& f) { WriteBytes(f, std::string("SQLite format 3\0", 16) + std::string(4080, '\x7f')); },
     "not an SQLite database"},
    {"DamagedPages",
     [](const auto& f) {
         MakeStoreWith(f, 2000);
         std::string bytes = ReadBytes(f);
         // Makes sure there are enough pages to damage; 2000 values of 100 bytes come to about 200
         // KB.
         ASSERT_GT(bytes.size(), 64u * 1024);
         // Overwrites 512 bytes in every 4096 from offset 8192 on. The first 8192 bytes, header
         // included, stay intact, so the file still passes for a database until its later pages
         // are read.
         for (std::size_t i = 8192; i < bytes.size() - 4096; i += 4096) bytes.replace(i, 512, 512, '\xa5');
         WriteBytes(f, bytes);
     },
     "damaged"},
    {"AnotherProgramsDatabase",
     [](const auto& f) {
         RawConnection(f).Exec(
             "CREATE TABLE notes(id INTEGER PRIMARY KEY, body TEXT);"
             "INSERT INTO notes(body) VALUES ('shopping list');");
     },
     "another program"},
    {"AnotherProgramsDatabaseWithItsLogPending",
     [](const auto& f) {
         // The table and its row are committed only to the log, so the main file alone shows no
         // foreign table. The storage has to take the log into account and still leave the main
         // file unchanged.
         RawConnection other(f);
         other.Exec("PRAGMA journal_mode=WAL; CREATE TABLE notes(body TEXT); INSERT INTO notes VALUES ('draft');");
         other.KeepLogOnClose();
     },
     "another program"},
    {"NewerFormat",
     [](const auto& f) {
         MakeStoreWith(f, 3);
         // Leaving WAL mode first puts the new version number in the main file instead of a log.
         // 99 has to stay above kFormatVersion for this case to mean anything.
         RawConnection(f).Exec("PRAGMA journal_mode=DELETE; PRAGMA user_version=99;");
     },
     "newer version"},
    // Rows out of key order make lookups miss keys that are there; only the full check sees it.
    {"RowsOutOfKeyOrder",
     [](const auto& f) {
         // Identity and version are right, so only the order is wrong. The rows are stored
         // ignoring case as a, B, c; then the schema text is edited to drop NOCASE, and in byte
         // order B belongs before a.
         RawConnection raw(f);
         raw.Exec("PRAGMA application_id=" + std::to_string(SqliteStorage::kApplicationId) +
                  "; PRAGMA user_version=" + std::to_string(SqliteStorage::kFormatVersion) +
                  "; CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL COLLATE NOCASE, value) WITHOUT ROWID;"
                  "INSERT INTO prefs VALUES ('a', 1), ('B', 2), ('c', 3);"
                  "PRAGMA writable_schema=ON;"
                  "UPDATE sqlite_schema SET sql=replace(sql, ' COLLATE NOCASE', '') WHERE name='prefs';");
     },
     "damaged"},
    {"OursWithoutItsTable",
     [](const auto& f) {
         // The file still carries the store's identity, so the missing table must be reported as
         // damage and not as another program's database.
         MakeStoreWith(f, 3);
         RawConnection(f).Exec("PRAGMA journal_mode=DELETE; DROP TABLE prefs; CREATE TABLE other(x);");
     },
     "damaged"},
};

class SqliteStorageRefuses : public ::testing::TestWithParam<RefusedFile> {};

TEST_P(SqliteStorageRefuses, TheFileAndLeavesItByteForByteAsItWas) {
    TempDir dir;
    const std::filesystem::path file = dir.File();
    GetParam().make(file);
    const std::string before = ReadBytes(file);
    // An empty file would be accepted as a new store, so a maker that produced nothing has to stop
    // the test here.
    ASSERT_FALSE(before.empty());
    try {
        SqliteStorage s(file);
        FAIL() << "opened a file it should have refused";
    } catch (const StorageOpenError& e) {
        std::string message = e.what();
        EXPECT_NE(message.find(file.string()), std::string::npos) << message;
        EXPECT_NE(message.find(GetParam().problem), std::string::npos) << message;
        EXPECT_NE(message.find("--data-dir DIR"), std::string::npos) << message;
    }
    EXPECT_EQ(ReadBytes(file), before);
}

INSTANTIATE_TEST_SUITE_P(Files, SqliteStorageRefuses, ::testing::ValuesIn(kRefusedFiles),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(SqliteStorage, APlaceThatCannotHoldAFileIsRefusedWithAdvice) {
    TempDir dir;
    // The first path lacks its parent directory; the second is itself a directory.
    for (const std::filesystem::path& file : {dir.path() / "missing" / "prefs.sqlite3", dir.path()}) {
        try {
            SqliteStorage s(file);
            ADD_FAILURE() << "opened " << file;
        } catch (const StorageOpenError& e) {
            EXPECT_NE(std::string(e.what()).find(file.string()), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find("--data-dir DIR"), std::string::npos) << e.what();
        }
    }
}

TEST(SqliteStorage, AFailedWriteIsLoggedKeptForReadsAndWrittenOnceTheWayIsClear) {
    TempDir dir;
    // The short timeout makes each blocked write give up after about 20 ms.
    SqliteStorage s(dir.File(), std::chrono::milliseconds(20));
    s.SetInt("Coins", 1000);
    engine::LogCapture log;
    {
        RawConnection other(dir.File());
        // BEGIN IMMEDIATE takes the write lock at once and holds it until COMMIT. In WAL mode
        // others can still read meanwhile.
        other.Exec("BEGIN IMMEDIATE; INSERT INTO prefs VALUES ('tool', 1);");
        EXPECT_NO_THROW(s.SetInt("Coins", 2000));
        EXPECT_NO_THROW(s.SetInt("Coins", 2500));
        EXPECT_NO_THROW(s.Save());
        // The game goes on with what it wrote, and knows it is not on disk yet.
        EXPECT_EQ(s.GetInt("Coins"), 2500);
        // Two failed writes to one key leave one unsaved entry holding the newer value, so the
        // count is 1 and not 2.
        EXPECT_EQ(s.UnsavedCount(), 1u);
        EXPECT_NE(s.UnsavedReason().find("locked"), std::string::npos) << s.UnsavedReason();
        EXPECT_EQ(log.Count("prefs: could not write \"Coins\" to " + dir.File().string() + ": database is locked"), 1)
            << "a retry that fails again is not logged again";
        EXPECT_TRUE(log.Contains("prefs: could not save " + dir.File().string()));
        other.Exec("COMMIT;");
    }
    // No Save is needed: the next write that gets through takes the waiting Coins with it.
    s.SetInt("Other", 1);
    EXPECT_EQ(s.UnsavedCount(), 0u);
    EXPECT_EQ(s.UnsavedReason(), "");
    // A new storage has no memory of the failed write, so 2500 can only come from the file.
    EXPECT_EQ(SqliteStorage(dir.File()).GetInt("Coins"), 2500);
    EXPECT_EQ(s.GetInt("tool"), 1);
}

// The child's verdict on a full disk, as its exit status: 0 when every expectation held.
int WriteOnAFullDisk(const std::filesystem::path& file) {
    signal(SIGXFSZ, SIG_IGN);  // a write past the limit fails with EFBIG instead of killing us
    SqliteStorage s(file);
    s.SetInt("Coins", 1);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // Only the soft limit is lowered; the hard one stays, which lets an ordinary process raise it
    // again later.
    const rlim_t unlimited = limit.rlim_cur;
    limit.rlim_cur = 256 * 1024;  // the files may not grow past 256 KiB: a full disk
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0) return 10;
    int written = 0;
    // Stops after the first write that stays unsaved. The counter has then passed that key too: if
    // k99 is the one that fails, written is 100.
    for (; written < 1000 && s.UnsavedCount() == 0; ++written)
        s.SetString("k" + std::to_string(written), std::string(1000, 'v'));
    if (s.UnsavedCount() != 1) return 11;
    s.SetInt("Coins", 2);
    s.SetInt("Coins", 3);
    if (s.UnsavedCount() < 1 || s.GetInt("Coins") != 3 || s.UnsavedReason().empty()) return 12;
    // Keys must list unsaved entries along with saved ones. With written at 100 that is k0 to k99
    // plus Coins, 101 in all.
    if (s.Keys().size() != static_cast<std::size_t>(written) + 1) return 13;
    limit.rlim_cur = unlimited;  // room again
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0) return 14;
    s.Save();
    return s.UnsavedCount() == 0 ? 0 : 15;
}

TEST(SqliteStorage, OnAFullDiskNothingIsLostThatTheDiskTakesBeforeTheEnd) {
    TempDir dir;
    pid_t child = fork();
    ASSERT_GE(child, 0);
    // The size limit is set in the child only, so the runner's own files are unaffected, and _exit
    // keeps the child from running the parent's remaining tests and cleanup.
    if (child == 0) _exit(WriteOnAFullDisk(dir.File()));
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 0) << "see WriteOnAFullDisk for what this status means";
    EXPECT_EQ(IntegrityCheck(dir.File()), "ok");
    SqliteStorage s(dir.File());
    EXPECT_EQ(s.GetInt("Coins"), 3);
    const auto keys = s.Keys();
    EXPECT_GT(keys.size(), 10u) << "the limit hit before anything was written; the test tested nothing";
    for (const auto& k : keys)
        if (k.key != "Coins") {
            EXPECT_EQ(k.text, std::string(1000, 'v')) << k.key;
        }
}

TEST(SqliteStorage, ReadsFollowAnotherProcessesWritesAsTheyLand) {
    TempDir dir;
    { SqliteStorage(dir.File()).SetInt("Coins", 0); }
    constexpr std::int32_t kLast = 3000;
    // Forks while no connection is open, since an SQLite connection must not be carried across a
    // fork; parent and child each open their own afterwards.
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        try {
            SqliteStorage tool(dir.File());
            for (std::int32_t coins = 1; coins <= kLast; ++coins) tool.SetInt("Coins", coins);
            _exit(0);
        } catch (...) {
            _exit(2);
        }
    }
    // The game writes too: its own commits interleave with the other program's.
    SqliteStorage game(dir.File());
    std::int32_t seen = 0;
    int status = 0;
    // waitpid returns 0 as long as the child runs, so the loop ends in the pass that collects its
    // status.
    for (std::int32_t frame = 0; waitpid(child, &status, WNOHANG) == 0; ++frame) {
        // A missing value becomes -1, which is below the starting 0 and so fails the next check.
        std::int32_t now = game.GetInt("Coins").value_or(-1);
        ASSERT_GE(now, seen) << "a read went back in time";
        seen = now;
        game.SetInt("DASDWGGGW", frame);
        EXPECT_EQ(game.GetInt("DASDWGGGW"), frame);
    }
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    // The game's own commit must not hide the child's last one: the read after it still has to
    // give 3000.
    game.SetInt("DASDWGGGW", -1);
    EXPECT_EQ(game.GetInt("Coins"), kLast);
}

// The writer child: writes key i, then reports i. Everything it reported must be on disk.
[[noreturn]] void WriteUntilKilled(const std::filesystem::path& file, int round, int reportFd) {
    try {
        SqliteStorage s(file);
        for (std::int32_t i = 0;; ++i) {
            // The round is part of the key, so rounds do not overwrite one another. In round 2,
            // write 5 stores 37 under "r2.5".
            s.SetInt("r" + std::to_string(round) + "." + std::to_string(i), i * 7 + round);
            if (i % 50 == 49) s.Save();
            // Reported only after SetInt returns. A kill between the two leaves a write
            // unreported, which is harmless; the reverse order would report writes that never
            // happened.
            if (write(reportFd, &i, sizeof i) != sizeof i) _exit(3);
        }
    } catch (...) {
        _exit(2);
    }
}

// Reads reports until the deadline, kills the writer, then takes the reports still in the pipe.
std::int32_t LastReportBeforeKill(pid_t child, int reportFd, std::chrono::milliseconds runFor) {
    // Stays -1 if no report arrives, so the caller's last + 1 counts zero writes.
    std::int32_t last = -1;
    std::string pending;
    // Waits up to the timeout for one chunk and returns false on a timeout, an error or the end of
    // the pipe.
    auto take = [&](int timeoutMs) {
        pollfd p{reportFd, POLLIN, 0};
        if (poll(&p, 1, timeoutMs) <= 0) return false;
        char buffer[4096];
        ssize_t n = read(reportFd, buffer, sizeof buffer);
        if (n <= 0) return false;
        pending.append(buffer, static_cast<std::size_t>(n));
        // Reads whole reports off the front, keeping the newest, and leaves an incomplete one for
        // the next chunk to finish.
        for (; pending.size() >= sizeof last; pending.erase(0, sizeof last))
            std::memcpy(&last, pending.data(), sizeof last);
        return true;
    };
    auto deadline = std::chrono::steady_clock::now() + runFor;
    while (std::chrono::steady_clock::now() < deadline) take(1);
    kill(child, SIGKILL);
    // Reports sent before the kill are still in the pipe. The loop ends at end of file, which
    // comes only if the parent has closed its own copy of the write end.
    while (take(1000)) {
    }
    return last;
}

TEST(SqliteStorageDurability, AKilledWriterLosesNoCompletedWrite) {
    TempDir dir;
    // The fixed seed gives the same run times on every run, though how far the writer gets in them
    // still varies.
    std::mt19937 random(20240611);
    std::int32_t completed = 0;
    for (int round = 0; round < 6; ++round) {
        int pipeFds[2];
        ASSERT_EQ(pipe(pipeFds), 0);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(pipeFds[0]);
            WriteUntilKilled(dir.File(), round, pipeFds[1]);
        }
        close(pipeFds[1]);
        // The first round may be killed at once, perhaps before the store exists; later rounds get
        // at least 5 ms.
        auto runFor = std::chrono::milliseconds(std::uniform_int_distribution<int>(round == 0 ? 0 : 5, 80)(random));
        std::int32_t last = LastReportBeforeKill(child, pipeFds[0], runFor);
        close(pipeFds[0]);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        // The writer has no normal end, so an exit of its own, with status 2 or 3, means a failure
        // and not a kill.
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "writer gave up with status " << status;

        SCOPED_TRACE(::testing::Message() << "round " << round << ", killed after " << runFor.count() << " ms with "
                                          << last + 1 << " writes reported");
        EXPECT_EQ(IntegrityCheck(dir.File()), "ok");
        SqliteStorage s(dir.File());
        // Checks every reported write, including those after the last Save. With no reports the
        // loop does not run.
        for (std::int32_t i = 0; i <= last; ++i)
            ASSERT_EQ(s.GetInt("r" + std::to_string(round) + "." + std::to_string(i)), i * 7 + round) << "write " << i;
        completed += last + 1;
    }
    EXPECT_GT(completed, 100) << "the writer hardly ran; the kills tested nothing";
}

}  // namespace
