#include "platform/prefs/KeyTable.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

using prefs::KeyTable;

// Every byte of a key must count, whatever its length: the hash and the compare read words
// and overlapping tails, so a byte that neither reads would make two keys one.
TEST(KeyTable, TellsApartKeysThatDifferInAnySingleByteAtEveryLength) {
    KeyTable<int> table;
    std::map<std::string, int> expected;
    for (std::size_t length = 0; length <= 19; ++length) {
        const std::string base(length, 'k');
        expected[base] = static_cast<int>(expected.size());
        for (std::size_t at = 0; at < length; ++at) {
            std::string key = base;
            key[at] = 'q';
            expected[key] = static_cast<int>(expected.size());
        }
    }
    for (const auto& [key, value] : expected) table.Put(key, value);
    ASSERT_EQ(table.size(), expected.size());
    for (const auto& [key, value] : expected) {
        const int* found = table.Find(key);
        ASSERT_NE(found, nullptr) << '"' << key << '"';
        EXPECT_EQ(*found, value) << '"' << key << '"';
    }
    EXPECT_EQ(table.Find("kqkqk"), nullptr);  // two bytes changed: never put
    EXPECT_EQ(table.Find(std::string(20, 'k')), nullptr);
}

TEST(KeyTable, ReplacesOnPutAndComesBackEmptyAfterClear) {
    KeyTable<std::string> table;
    EXPECT_EQ(table.Find("Coins"), nullptr);
    for (int i = 0; i < 1000; ++i) table.Put("key" + std::to_string(i), "v" + std::to_string(i));
    table.Put("key7", "seven");
    EXPECT_EQ(table.size(), 1000u);
    EXPECT_EQ(*table.Find("key7"), "seven");
    EXPECT_EQ(*table.Find("key999"), "v999");
    int visited = 0;
    table.ForEach([&](const std::string&, const std::string&) { ++visited; });
    EXPECT_EQ(visited, 1000);

    table.Clear();
    EXPECT_EQ(table.size(), 0u);
    EXPECT_EQ(table.Find("key7"), nullptr);
    table.Put("key7", "again");
    EXPECT_EQ(*table.Find("key7"), "again");
    EXPECT_EQ(table.Find("key8"), nullptr);
}
