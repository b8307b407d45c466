// Several writes committed at once, all or none, in both backends and through PlayerPrefs.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <memory>

#include "platform/engine/Debug.h"
#include "platform/prefs/MemoryStorage.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/prefs/PlayerPrefsTransaction.h"
#include "platform/prefs/SqliteStorage.h"
#include "platform/prefs/TempDir.h"

namespace {

using prefs::Storage;
using prefs::Value;

// Names Coins twice on purpose: applied in order, the batch must end with 21000.
const Storage::Batch kGrant = {
    {"Coins", Value(11000)}, {"AdRemoved", Value(std::string("true"))}, {"Coins", Value(21000)}};

TEST(WriteBatchTest, SqliteBatchLandsWholeAndRefreshesWhatWasReadBefore) {
    prefs_test::TempDir dir;
    prefs::SqliteStorage storage(dir.File());
    storage.SetInt("Coins", 1000);
    ASSERT_EQ(storage.GetInt("Coins"), 1000);  // now kept for later reads

    ASSERT_TRUE(storage.WriteBatch(kGrant));
    EXPECT_EQ(storage.GetInt("Coins"), 21000);  // a later write to a key wins
    EXPECT_EQ(storage.GetString("AdRemoved"), "true");
    // A second storage shows that the batch reached the file and not only the first one's kept
    // values.
    prefs::SqliteStorage other(dir.File());
    EXPECT_EQ(other.GetInt("Coins"), 21000);
}

TEST(WriteBatchTest, SqliteBatchThatCannotCommitWritesNothing) {
    prefs_test::TempDir dir;
    // A short timeout, so that the batch gives up soon after meeting the lock.
    prefs::SqliteStorage storage(dir.File(), std::chrono::milliseconds(50));
    storage.SetInt("Coins", 1000);
    // Another program holds the write lock past the busy timeout.
    sqlite3* holder = nullptr;
    ASSERT_EQ(sqlite3_open(dir.File().c_str(), &holder), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(holder, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    engine::LogCapture log;
    EXPECT_FALSE(storage.WriteBatch(kGrant));
    sqlite3_exec(holder, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(holder);
    EXPECT_TRUE(log.Contains("could not start a transaction"));
    // Unlike a single write that fails, whose value is kept for reads, a failed batch leaves no
    // trace: reads give the old 1000.
    EXPECT_EQ(storage.GetInt("Coins"), 1000);
    EXPECT_FALSE(storage.HasKey("AdRemoved"));
}

// PlayerPrefs is reached through static calls, so the storage is installed for each test and taken
// out afterwards, or it would leak into the next one.
class PlayerPrefsTransactionTest : public ::testing::Test {
protected:
    std::shared_ptr<prefs::MemoryStorage> storage = std::make_shared<prefs::MemoryStorage>();
    PlayerPrefsTransactionTest() { prefs::PlayerPrefs::Install(storage); }
    ~PlayerPrefsTransactionTest() override { prefs::PlayerPrefs::Install(nullptr); }
};

TEST_F(PlayerPrefsTransactionTest, WritesAreSeenInsideAndLandTogetherWithTheExtraAtCommit) {
    prefs::PlayerPrefs::SetInt("Coins", 1000);
    {
        // From here until Commit or the end of the scope, PlayerPrefs calls go to the transaction,
        // which answers reads from its own writes first.
        prefs::PlayerPrefsTransaction transaction;
        prefs::PlayerPrefs::SetInt("Coins", prefs::PlayerPrefs::GetInt("Coins") + 10000);
        prefs::PlayerPrefs::Save();
        EXPECT_EQ(prefs::PlayerPrefs::GetInt("Coins"), 11000);
        EXPECT_EQ(storage->GetInt("Coins"), 1000);  // nothing reached the storage yet
        EXPECT_EQ(storage->SaveCount(), 0);
        // The extra entry goes into the same batch as the 11000, so the mark cannot land without
        // the coins or the coins without it.
        ASSERT_TRUE(transaction.Commit({{"mark", Value(std::string("true"))}}));
    }
    EXPECT_EQ(storage->GetInt("Coins"), 11000);
    EXPECT_EQ(storage->GetString("mark"), "true");
    EXPECT_EQ(storage->SaveCount(), 1);  // the save asked for inside, done once after the commit
    EXPECT_EQ(&prefs::PlayerPrefs::Current(), storage.get());
}

TEST_F(PlayerPrefsTransactionTest, AbandonedOrFailedTransactionLeavesTheStorageAsItWas) {
    prefs::PlayerPrefs::SetInt("Coins", 1000);
    {
        // Destroyed without a Commit, which drops the 5.
        prefs::PlayerPrefsTransaction abandoned;
        prefs::PlayerPrefs::SetInt("Coins", 5);
    }
    EXPECT_EQ(prefs::PlayerPrefs::GetInt("Coins"), 1000);

    prefs::PlayerPrefsTransaction failing;
    prefs::PlayerPrefs::SetInt("Coins", 7);
    prefs::PlayerPrefs::SetString("AdRemoved", "true");
    // Makes the storage refuse the batch that Commit is about to send.
    storage->FailNextBatch();
    EXPECT_FALSE(failing.Commit());
    // The failed transaction is still in scope, yet reads already give the storage's own values
    // again.
    EXPECT_EQ(prefs::PlayerPrefs::GetInt("Coins"), 1000);
    EXPECT_FALSE(prefs::PlayerPrefs::HasKey("AdRemoved"));
}

}  // namespace
