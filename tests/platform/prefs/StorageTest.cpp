/*
 * Runs one set of behaviour checks against two preference stores, one in memory and one in an
 * SQLite file, so that a difference between them shows up as a failure under one backend's name.
 * For each test gtest builds a new fixture, which makes a backend, opens a storage from it and
 * hands it to the test through the common Storage interface. A test therefore starts from an empty
 * store and sets up what it reads. The float text test at the end needs no store, because it calls
 * static helpers.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <memory>

#include "TempDir.h"
#include "platform/prefs/MemoryStorage.h"
#include "platform/prefs/SqliteStorage.h"

using prefs::KeyInfo;
using prefs::Storage;
using prefs::ValueType;

namespace {

struct MemoryBackend {
    std::unique_ptr<Storage> Open() { return std::make_unique<prefs::MemoryStorage>(); }
};

// Owns the directory as well as opening the store, so the database file stays in place for as long
// as the backend object does.
struct SqliteBackend {
    prefs_test::TempDir dir;
    std::unique_ptr<Storage> Open() { return std::make_unique<prefs::SqliteStorage>(dir.File()); }
};

// The game must not be able to tell the backends apart.
template <typename Backend>
class StorageContract : public ::testing::Test {
protected:
    // The order of these two members matters. The backend is built first, so Open() has a
    // directory to work in, and it is destroyed last, so the store is gone before its directory is
    // removed.
    Backend backend;
    std::unique_ptr<Storage> storage = backend.Open();
};

using Backends = ::testing::Types<MemoryBackend, SqliteBackend>;
class BackendNames {
public:
    template <typename T>
    static std::string GetName(int) {
        return std::is_same_v<T, MemoryBackend> ? "Memory" : "Sqlite";
    }
};
TYPED_TEST_SUITE(StorageContract, Backends, BackendNames);

TYPED_TEST(StorageContract, AnAbsentKeyHasNoValueOfAnyType) {
    // The test body belongs to a class template, so the inherited member is found only through
    // this->.
    Storage& s = *this->storage;
    EXPECT_FALSE(s.HasKey("Coins"));
    EXPECT_FALSE(s.GetInt("Coins"));
    EXPECT_FALSE(s.GetFloat("Coins"));
    EXPECT_FALSE(s.GetString("Coins"));
    EXPECT_TRUE(s.Keys().empty());
}

TYPED_TEST(StorageContract, IntsReadBackExactly) {
    Storage& s = *this->storage;
    for (std::int32_t v :
         {0, 1, -1, 1000, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()}) {
        s.SetInt("n", v);
        EXPECT_EQ(s.GetInt("n"), v);
    }
}

TYPED_TEST(StorageContract, FloatsReadBackBitForBit) {
    Storage& s = *this->storage;
    using L = std::numeric_limits<float>;
    for (float v :
         {0.1f, -0.0f, L::denorm_min(), L::min(), L::max(), L::lowest(), L::infinity(), -L::infinity(), 123456.789f}) {
        SCOPED_TRACE(v);
        s.SetFloat("f", v);
        std::optional<float> back = s.GetFloat("f");
        ASSERT_TRUE(back);
        // Compares bits because -0.0f == 0.0f holds, so a plain comparison would not notice a lost
        // sign.
        EXPECT_EQ(std::bit_cast<std::uint32_t>(*back), std::bit_cast<std::uint32_t>(v));
    }
    // NaN is unequal even to itself, so it is checked apart from the loop, and it must still count
    // as a float.
    s.SetFloat("nan", L::quiet_NaN());
    ASSERT_TRUE(s.GetFloat("nan"));
    EXPECT_TRUE(std::isnan(*s.GetFloat("nan")));
    EXPECT_FALSE(s.GetString("nan"));
}

TYPED_TEST(StorageContract, StringsAndKeysAreKeptAsGiven) {
    Storage& s = *this->storage;
    // The embedded NUL needs the explicit length of 10 (3 + 1 + 6), since a plain literal would
    // end at "nul".
    const std::string cases[] = {"",
                                 "plain",
                                 "tab\tand\nnewline",
                                 "Grüße, Ünïcödé ✓",
                                 std::string("nul\0inside", 10),
                                 "'; DROP TABLE prefs; --",
                                 std::string(100000, 'x')};
    for (const std::string& v : cases) {
        // Every case is also used as a key, so odd keys (empty, quotes, NUL) are covered too.
        s.SetString(v, v);
        EXPECT_TRUE(s.HasKey(v));
        EXPECT_EQ(s.GetString(v), v);
    }
    // The cases all differ, so two keys folded into one would lower the count below seven.
    EXPECT_EQ(s.Keys().size(), std::size(cases));
    // An empty view may carry no pointer at all; it is still the empty key.
    s.SetString(std::string_view{}, "by view");
    EXPECT_EQ(s.GetString(""), "by view");
}

TYPED_TEST(StorageContract, KeysAreCaseSensitive) {
    Storage& s = *this->storage;
    s.SetInt("Coins", 1);
    s.SetInt("coins", 2);
    EXPECT_EQ(s.GetInt("Coins"), 1);
    EXPECT_EQ(s.GetInt("coins"), 2);
    EXPECT_FALSE(s.HasKey("COINS"));
}

// No getter converts: the text "5" is not parsed as a number, and the int 5 is not widened to
// 5.0f.
TYPED_TEST(StorageContract, AValueOfAnotherTypeReadsAsAbsent) {
    Storage& s = *this->storage;
    s.SetString("text", "5");
    s.SetInt("int", 5);
    s.SetFloat("float", 5.0f);
    EXPECT_TRUE(s.HasKey("text"));
    EXPECT_FALSE(s.GetInt("text"));
    EXPECT_FALSE(s.GetFloat("text"));
    EXPECT_FALSE(s.GetFloat("int"));
    EXPECT_FALSE(s.GetString("int"));
    EXPECT_FALSE(s.GetInt("float"));
    EXPECT_FALSE(s.GetString("float"));
}

TYPED_TEST(StorageContract, AWriteReplacesValueAndType) {
    Storage& s = *this->storage;
    s.SetInt("k", 1);
    s.SetString("k", "one");
    EXPECT_FALSE(s.GetInt("k"));
    EXPECT_EQ(s.GetString("k"), "one");
    // One entry, not one per type. The assertion also guards the index below.
    ASSERT_EQ(s.Keys().size(), 1u);
    EXPECT_EQ(s.Keys()[0].type, ValueType::String);
}

TYPED_TEST(StorageContract, KeysListsEveryValueSortedWithItsTypeAndText) {
    Storage& s = *this->storage;
    s.SetInt("b", -7);
    s.SetFloat("a", 2.5f);
    s.SetString("C", "x y");
    s.SetFloat("a1", 0.1f);
    std::vector<KeyInfo> keys = s.Keys();
    ASSERT_EQ(keys.size(), 4u);
    // The order is by character code, not alphabet: 'C' (67) comes before 'a' (97), and "a" before
    // the longer "a1".
    const std::pair<const char*, ValueType> expected[] = {
        {"C", ValueType::String}, {"a", ValueType::Float}, {"a1", ValueType::Float}, {"b", ValueType::Int}};
    // Nine significant digits are enough to tell any two floats apart, which is why 0.1f shows as
    // 0.100000001.
    const char* texts[] = {"x y", "2.5", "0.100000001", "-7"};
    for (std::size_t i = 0; i < keys.size(); ++i) {
        EXPECT_EQ(keys[i].key, expected[i].first);
        EXPECT_EQ(keys[i].type, expected[i].second);
        EXPECT_EQ(keys[i].text, texts[i]);
    }
    EXPECT_EQ(std::strtof(keys[2].text.c_str(), nullptr), 0.1f);
}

TYPED_TEST(StorageContract, SaveKeepsEverythingReadable) {
    Storage& s = *this->storage;
    s.SetInt("Coins", 1500);
    s.SetString("vip_driver", "true");
    s.Save();
    s.SetFloat("DASDWGGGW", 12.5f);
    s.Save();
    EXPECT_EQ(s.GetInt("Coins"), 1500);
    EXPECT_EQ(s.GetString("vip_driver"), "true");
    EXPECT_EQ(s.GetFloat("DASDWGGGW"), 12.5f);
}

TEST(StorageText, FloatTextReadsBackExactly) {
    // Includes awkward values: 16777217 is 2^24 + 1, which a float cannot hold, so v is really
    // 16777216. The next two are the largest float and the smallest normal one.
    for (float v : {0.1f, 1.0f / 3.0f, 16777217.0f, 3.4028235e38f, 1.17549435e-38f, -2.5e-7f}) {
        std::string text = Storage::ToText(prefs::Value(v));
        EXPECT_EQ(std::strtof(text.c_str(), nullptr), v) << text;
    }
    EXPECT_STREQ(Storage::TypeName(ValueType::Int), "int");
    EXPECT_STREQ(Storage::TypeName(ValueType::Float), "float");
    EXPECT_STREQ(Storage::TypeName(ValueType::String), "string");
}

}  // namespace
