/*
 * Pins down how PrefsStore reads and writes saved values, with an in-memory storage installed
 * behind PlayerPrefs. A test can therefore plant raw entries and read them through the store, or
 * write through the store and look at the raw entries. The list tests turn on one rule: a list has
 * no stored length, so reading counts indices up from 0 until a key is missing.
 */
#include <gtest/gtest.h>

#include <limits>

#include "core/PrefsStore.h"
#include "platform/engine/Debug.h"
#include "platform/prefs/MemoryStorage.h"
#include "platform/prefs/PlayerPrefs.h"

namespace {

class PrefsStoreTest : public ::testing::Test {
protected:
    void SetUp() override { prefs::PlayerPrefs::Install(storage); }
    // Install is static, so the storage would stay installed after the fixture is gone unless it
    // is replaced here.
    void TearDown() override { prefs::PlayerPrefs::Install(nullptr); }

    // Keeps the order in which the storage lists its entries, so comparisons with a literal list
    // depend on that order too.
    std::vector<std::string> StoredKeys() {
        std::vector<std::string> keys;
        for (const auto& k : storage->Keys()) keys.push_back(k.key);
        return keys;
    }

    // gtest builds a new fixture object for each test, so every test starts with an empty storage.
    // It is shared with PlayerPrefs, which is how both sides see the same entries.
    std::shared_ptr<prefs::MemoryStorage> storage = std::make_shared<prefs::MemoryStorage>();
};

using Strings = std::vector<std::string>;

TEST_F(PrefsStoreTest, AbsentKeysGiveTheDefaults) {
    EXPECT_EQ(PrefsStore::GetString("s"), "");
    EXPECT_EQ(PrefsStore::GetString("s", "NA"), "NA");
    EXPECT_EQ(PrefsStore::GetInt("i"), 0);
    EXPECT_EQ(PrefsStore::GetInt("i", 1000), 1000);
    EXPECT_EQ(PrefsStore::GetFloat("f"), 0.0f);
    EXPECT_EQ(PrefsStore::GetFloat("f", 1.5f), 1.5f);
    EXPECT_TRUE(PrefsStore::GetBool("b", true));
    EXPECT_FALSE(PrefsStore::GetBool("b", false));
    // Comes after the two reads of "b" to show that handing out a default does not store it.
    EXPECT_FALSE(PrefsStore::HasKey("b"));
}

TEST_F(PrefsStoreTest, ReadsGoStraightToTheStorage) {
    PrefsStore::SetInt("Coins", 1000);
    storage->SetInt("Coins", 40);  // another writer, behind the store's back
    // A result of 1000 would mean that the store had kept its own copy of the value.
    EXPECT_EQ(PrefsStore::GetInt("Coins"), 40);
    PrefsStore::Save();
    // A count of exactly 1 also shows that SetInt does not save by itself.
    EXPECT_EQ(storage->SaveCount(), 1);
}

TEST_F(PrefsStoreTest, BooleansAreStoredAsLowerCaseWords) {
    PrefsStore::SetBool("AdRemoved", true);
    PrefsStore::SetBool("vip_driver", false);
    EXPECT_EQ(storage->GetString("AdRemoved"), "true");
    EXPECT_EQ(storage->GetString("vip_driver"), "false");
    // The fallback is the opposite of the stored value, so a read that missed the entry would fail
    // here.
    EXPECT_TRUE(PrefsStore::GetBool("AdRemoved", false));
    EXPECT_FALSE(PrefsStore::GetBool("vip_driver", true));
}

TEST_F(PrefsStoreTest, BooleanWordsParseInAnyCaseWithSurroundingSpace) {
    const std::pair<const char*, bool> cases[] = {{"true", true},    {"True", true},          {"TRUE", true},
                                                  {" tRuE\t", true}, {"false", false},        {"False", false},
                                                  {"FALSE", false},  {"\n false \r\n", false}};
    for (auto [text, expected] : cases) {
        storage->SetString("k", text);
        EXPECT_EQ(PrefsStore::GetBool("k", !expected), expected) << '"' << text << '"';
    }
}

TEST_F(PrefsStoreTest, AStoredTextThatIsNoBooleanWordIsAFormatError) {
    // Empty and blank texts are in the list because a present entry is parsed whatever it holds;
    // only a missing one gives the default.
    for (const char* text : {"", "   ", "yes", "1", "0", "tru", "truee", "true false", "t rue"}) {
        storage->SetString("cs0sku1", text);
        // Caught by hand instead of with EXPECT_THROW, because the message has to be examined as
        // well. Catching the base class also shows that callers who know only
        // std::invalid_argument still receive the error.
        try {
            PrefsStore::GetBool("cs0sku1", true);
            ADD_FAILURE() << "accepted \"" << text << '"';
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(dynamic_cast<const PrefsStore::FormatError*>(&e), nullptr);
            EXPECT_NE(std::string(e.what()).find("cs0sku1"), std::string::npos) << e.what();
        }
    }
}

TEST_F(PrefsStoreTest, ABooleanKeyHoldingANumberReadsAsAbsent) {
    // An entry of another type gives the fallback, whereas the text "1" in a string entry throws.
    storage->SetInt("AdRemoved", 1);
    EXPECT_TRUE(PrefsStore::GetBool("AdRemoved", true));
    EXPECT_FALSE(PrefsStore::GetBool("AdRemoved", false));
}

TEST_F(PrefsStoreTest, IntAddStartsFromZeroAndStopsAtTheLimitsLoggingItOnceReached) {
    PrefsStore::SetIntAdd("Coins", 50);
    EXPECT_EQ(PrefsStore::GetInt("Coins"), 50);
    // 50 - 100 gives -50: the sum is not held at zero, only at the limits of the 32-bit type.
    PrefsStore::SetIntAdd("Coins", -100);
    EXPECT_EQ(PrefsStore::GetInt("Coins"), -50);

    constexpr auto kMax = std::numeric_limits<std::int32_t>::max();
    constexpr auto kMin = std::numeric_limits<std::int32_t>::min();
    engine::LogCapture log;
    const struct {
        // For example, kMax - 5000 plus 10000 would pass the maximum by 5000 and is stored as
        // kMax, while kMax plus -1 moves off the limit normally.
        std::int32_t start, add, stored;
    } cases[] = {
        {kMax - 5000, 10000, kMax}, {kMax, 1, kMax},    {kMax, kMax, kMax}, {kMax, -1, kMax - 1},
        {kMin + 1, -2, kMin},       {kMin, kMin, kMin}, {kMin, kMax, -1},
    };
    for (const auto& c : cases) {
        PrefsStore::SetInt("n", c.start);
        PrefsStore::SetIntAdd("n", c.add);
        EXPECT_EQ(PrefsStore::GetInt("n"), c.stored) << c.start << " + " << c.add;
    }
    // Only kMax - 5000 plus 10000 arrives at the maximum from below; the cases adding 1 and kMax
    // start there already. In the same way, kMin + 1 plus -2 accounts for the single message about
    // the minimum.
    EXPECT_EQ(
        log.Count("\"n\" is held at 2147483647, the limit of a saved whole number; what is added beyond it is not "
                  "kept"),
        1);  // reached once; the additions that find it there say nothing
    EXPECT_EQ(log.Count("\"n\" is held at -2147483648, the limit of a saved whole number; what is added beyond it is "
                        "not kept"),
              1);
}

TEST_F(PrefsStoreTest, FloatAddStartsFromZero) {
    PrefsStore::SetFloatAdd("DASDWGGGW", 2.5f);
    PrefsStore::SetFloatAdd("DASDWGGGW", 2.5f);
    // 2.5 and 5 are exact in binary floating point, so plain equality is enough.
    EXPECT_EQ(PrefsStore::GetFloat("DASDWGGGW"), 5.0f);
    EXPECT_EQ(storage->Keys().size(), 1u);
}

TEST_F(PrefsStoreTest, AListOccupiesOneEntryPerElementAndNothingElse) {
    PrefsStore::SetList("L", {"a", "b"});
    EXPECT_EQ(StoredKeys(), (Strings{"L0", "L1"}));
    EXPECT_EQ(storage->GetString("L0"), "a");
    EXPECT_EQ(storage->GetString("L1"), "b");
    EXPECT_FALSE(PrefsStore::HasKey("L"));
    EXPECT_EQ(PrefsStore::GetListStrings("L"), (Strings{"a", "b"}));
}

TEST_F(PrefsStoreTest, ListIndicesAreDecimalWithoutPadding) {
    Strings twelve;
    // Twelve elements take the indices into two digits, where padding or ordering by text would
    // show up.
    for (int i = 0; i < 12; ++i) twelve.push_back("car" + std::to_string(i));
    PrefsStore::SetList("unlockedkeys", twelve);
    EXPECT_EQ(storage->GetString("unlockedkeys10"), "car10");
    EXPECT_EQ(storage->GetString("unlockedkeys11"), "car11");
    EXPECT_EQ(PrefsStore::GetListStrings("unlockedkeys"), twelve);
}

TEST_F(PrefsStoreTest, AnEmptyListWritesNothingAndLeavesTheOldList) {
    PrefsStore::SetList("L", {});
    EXPECT_TRUE(storage->Keys().empty());
    EXPECT_TRUE(PrefsStore::GetListStrings("L").empty());
    PrefsStore::SetList("L", {"x", "y"});
    // Storing an empty list over a filled one is no way to clear it, since there is no element to
    // write.
    PrefsStore::SetList("L", {});
    EXPECT_EQ(PrefsStore::GetListStrings("L"), (Strings{"x", "y"}));
}

TEST_F(PrefsStoreTest, AShorterListKeepsTheTailOfTheLongerOne) {
    PrefsStore::SetList("L", {"x", "y", "z"});
    // Overwrites L0 and L1 only. L2 still holds "z", and reading runs on into it.
    PrefsStore::SetList("L", {"a", "b"});
    EXPECT_EQ(PrefsStore::GetListStrings("L"), (Strings{"a", "b", "z"}));
}

TEST_F(PrefsStoreTest, AListWithoutItsFirstEntryReadsAsEmpty) {
    // Reading stops at the missing L0 and does not reach these entries.
    storage->SetString("L1", "b");
    storage->SetString("L2", "c");
    EXPECT_TRUE(PrefsStore::GetListStrings("L").empty());
}

TEST_F(PrefsStoreTest, EmptyStringElementsDoNotEndTheList) {
    // The end of a list is decided by a missing key, not by an empty text.
    PrefsStore::SetList("L", {"", "b", ""});
    EXPECT_EQ(PrefsStore::GetListStrings("L"), (Strings{"", "b", ""}));
}

}  // namespace
