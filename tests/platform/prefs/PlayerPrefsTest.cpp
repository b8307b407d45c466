/*
 * Checks the static PlayerPrefs front: typed reads with defaults, the storage it falls back on,
 * and the hand-over to an installed one. The storage is shared by the whole process, so the
 * fixture resets it after each test.
 */
#include <gtest/gtest.h>

#include "TempDir.h"
#include "platform/prefs/MemoryStorage.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/prefs/SqliteStorage.h"

using prefs::PlayerPrefs;

namespace {

class PlayerPrefsTest : public ::testing::Test {
protected:
    // Without this the next test would find the values and the storage of the one before.
    void TearDown() override { PlayerPrefs::Install(nullptr); }
};

TEST_F(PlayerPrefsTest, GivesTheCallersDefaultForAbsentOrOtherTypedValues) {
    PlayerPrefs::Install(std::make_shared<prefs::MemoryStorage>());
    EXPECT_EQ(PlayerPrefs::GetInt("Coins", 1000), 1000);
    EXPECT_EQ(PlayerPrefs::GetInt("Coins"), 0);
    EXPECT_EQ(PlayerPrefs::GetFloat("DASDWGGGW", 2.5f), 2.5f);
    EXPECT_EQ(PlayerPrefs::GetString("ZVBCCUSER", "NA"), "NA");
    EXPECT_EQ(PlayerPrefs::GetString("ZVBCCUSER"), "");
    PlayerPrefs::SetString("Coins", "lots");
    EXPECT_TRUE(PlayerPrefs::HasKey("Coins"));
    // The key exists but holds a string, so a read as int must give the default and not a
    // converted value.
    EXPECT_EQ(PlayerPrefs::GetInt("Coins", 1000), 1000);
    PlayerPrefs::SetInt("Coins", 7);
    // SetInt has replaced the string under the same key; a key holds one value of one type.
    EXPECT_EQ(PlayerPrefs::GetString("Coins", "none"), "none");
    EXPECT_EQ(PlayerPrefs::GetInt("Coins", 1000), 7);
}

TEST_F(PlayerPrefsTest, WithNothingInstalledAFreshMemoryStorageServes) {
    PlayerPrefs::SetInt("Coins", 5);
    EXPECT_NE(dynamic_cast<prefs::MemoryStorage*>(&PlayerPrefs::Current()), nullptr);
    EXPECT_EQ(PlayerPrefs::GetInt("Coins"), 5);
    // Installing null drops the storage made on first use, and its values with it. The next call
    // gets a new, empty one.
    PlayerPrefs::Install(nullptr);
    EXPECT_FALSE(PlayerPrefs::HasKey("Coins"));
}

TEST_F(PlayerPrefsTest, GoesToTheInstalledStorage) {
    prefs_test::TempDir dir;
    auto storage = std::make_shared<prefs::SqliteStorage>(dir.File());
    PlayerPrefs::Install(storage);
    PlayerPrefs::SetFloat("DASDWGGGW", 12.5f);
    PlayerPrefs::Save();
    // The test kept its own pointer to the storage, so it can read there directly what went in
    // through the front.
    EXPECT_EQ(storage->GetFloat("DASDWGGGW"), 12.5f);
    EXPECT_EQ(&PlayerPrefs::Current(), storage.get());
}

}  // namespace
