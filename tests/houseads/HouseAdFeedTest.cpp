/*
 * Checks the steps that turn a downloaded feed body into entries, one at a time and on small
 * literals. BodyText turns the bytes into text without its leading letters, Split cuts that text
 * at the separators, and ReadEntry takes the kind, image and id out of one piece. GetBetween and
 * ParseBytes cover single fields. Input that cannot be read raises HouseAdFeed::Stop, which the
 * tests keep apart from a value that is merely empty.
 */
#include "houseads/HouseAdFeed.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "houseads/NewAd.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

TEST(HouseAdFeedTest, GetBetweenReadsFromTheFirstOpeningTagToTheFirstClosingTagAfterIt) {
    struct Case {
        std::string content;
        std::optional<std::string> value;  // nullopt: parsing stops
    };
    // A missing tag gives an empty string. Parsing stops when both tags are present but no closing
    // tag follows the opening one, as in the last case.
    const Case cases[] = {
        {"x[{a}]val[{/a}]y", "val"},
        {"[{a}][{/a}]", ""},
        {"[{a}]one[{/a}]two[{/a}]", "one"},
        {"[{a}]1[{a}]2[{/a}]", "1[{a}]2"},
        {"no tags at all", ""},
        {"[{a}]no closing tag", ""},
        {"no opening tag[{/a}]", ""},
        {"[{/a}]closing first[{a}]v[{/a}]", "v"},
        {"[{/a}]closing only before[{a}]v", std::nullopt},
    };
    for (const Case& c : cases) {
        if (c.value) {
            EXPECT_EQ(NewAd::GetBetween(c.content, "[{a}]", "[{/a}]"), *c.value) << c.content;
        } else {
            EXPECT_THROW(NewAd::GetBetween(c.content, "[{a}]", "[{/a}]"), HouseAdFeed::Stop) << c.content;
        }
    }
}

TEST(HouseAdFeedTest, ImageFieldsAreDecimalBytesJoinedByDashes) {
    // Dashes in front are skipped, however many there are, and leading zeros do not count, so
    // "0000255" is still the byte 255.
    const std::pair<std::string, Bytes> good[] = {
        {"137-80-78-71", {137, 80, 78, 71}},
        {"-137-80-78-71", {137, 80, 78, 71}},
        {"----0", {0}},
        {"255-007-0000255", {255, 7, 255}},
    };
    for (const auto& [field, bytes] : good) EXPECT_EQ(HouseAdFeed::ParseBytes(field), bytes) << field;
    // Dashes are forgiven at the front but not elsewhere: "1--2" and "1-2-" each contain an empty
    // number. A lenient number parser would let signs, spaces or trailing letters through, so
    // these are listed too.
    const std::string bad[] = {"", "---", "1--2", "1-2-", "256", "1000", "12a", " 1", "1 ", "+1", "1-\n2", "0x10"};
    for (const std::string& field : bad) EXPECT_THROW(HouseAdFeed::ParseBytes(field), HouseAdFeed::Stop) << field;
}

TEST(HouseAdFeedTest, TheBodyIsReadAsAsciiAndLosesItsLeadingLettersOfSpliting) {
    // Stripping drops leading characters as long as they occur in "spliting"; it does not look for
    // the word. "gnitssas" loses g, n, i, t, s and s, stops at the a and leaves "as". A byte from
    // 0x80 up becomes one '?', so a two-byte UTF-8 letter gives two, while 0x7F is kept.
    const std::pair<Bytes, std::string> cases[] = {
        {{'s', 'p', 'l', 'i', 't', 'i', 'n', 'g', '[', 'x'}, "[x"},
        {{'g', 'n', 'i', 't', 's', 's', 'a', 's'}, "as"},  // letters of the word, in any order
        {{'[', 's', 0xC3, 0xA9, 0x7F, 0x80}, "[s??\x7F?"},
        {{'s', 'p', 'l'}, ""},
        // Longer than a word, high bytes on and across word boundaries.
        {{'s', '[', '1', '2', '3', '4', '5', '6', 0x80, '7', 0xC3, 0xA9, '8', '9', '0', 'a', 0xFF, 'b', 0xFE},
         "[123456?7??890a?b?"},
        {{}, ""},
    };
    for (const auto& [bytes, text] : cases) EXPECT_EQ(HouseAdFeed::BodyText(bytes), text);
}

TEST(HouseAdFeedTest, TheBodySplitsAtEverySeparatorEmptyPiecesIncluded) {
    using Pieces = std::vector<std::string_view>;
    // An empty body still gives one piece, an empty one, so the result has at least one element
    // here.
    EXPECT_EQ(HouseAdFeed::Split(""), Pieces{""});
    EXPECT_EQ(HouseAdFeed::Split("a"), Pieces{"a"});
    EXPECT_EQ(HouseAdFeed::Split("asplitingb"), (Pieces{"a", "b"}));
    EXPECT_EQ(HouseAdFeed::Split("asplitingsplitingb"), (Pieces{"a", "", "b"}));
    EXPECT_EQ(HouseAdFeed::Split("aspliting"), (Pieces{"a", ""}));
    // Unlike the stripping, splitting needs the whole word: the separator is found at offset 5,
    // and both "split" pieces stay intact.
    EXPECT_EQ(HouseAdFeed::Split("splitsplitingsplit"), (Pieces{"split", "split"}));
}

TEST(HouseAdFeedTest, AnEntryHasItsThreeFieldsInAnyOrder) {
    // The id comes back still scrambled, so decrypting it is a later step. The image field's
    // leading dash is dropped as in ParseBytes.
    const HouseAdFeed::Entry entry =
        HouseAdFeed::ReadEntry("[{bid}]B?-#-?*_*x[{/bid}] [{bits}]-1-2[{/bits}]\n[{head}]#BN[{/head}]");
    EXPECT_EQ(entry.kind, "#BN");
    EXPECT_EQ(entry.image, (Bytes{1, 2}));
    EXPECT_EQ(entry.bundleId, "B?-#-?*_*x");
}

}  // namespace
