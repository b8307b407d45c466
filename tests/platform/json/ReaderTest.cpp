/*
 * Checks that the JSON reader builds the same tree as nlohmann's parser and turns bad input into a
 * ReadError with source, line, column and reason. Text goes through Reader::Parse and files
 * through Reader::ReadFile, both under a Limits value for size and depth. Most failing texts pass
 * through FailureOf, which catches the error so a test can look at its parts.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/json/Reader.h"
#include "platform/prefs/TempDir.h"

using json::Reader;
using json::ReadError;

namespace {

// Hands back the caught error by value. When nothing is thrown it records a failure and returns an
// empty error, so the caller's own checks still run. The message is cut to 80 characters because
// one case is 20000 brackets long.
ReadError FailureOf(const std::string& text, const json::Limits& limits = {}) {
    try {
        Reader::Parse(text, "f.json", limits);
    } catch (const ReadError& e) {
        return e;
    }
    ADD_FAILURE() << "no error for: " << text.substr(0, 80);
    return ReadError("", 0, 0, 0, "");
}

}  // namespace

TEST(JsonReader, GivesTheSameTreeAsTheParserForEveryKindOfValue) {
    // The unsigned value is the largest that 64 bits hold, so reading it as signed or as a double
    // would change it. The repeated "dup" key checks that both parsers settle on the same one of
    // the two values.
    const std::string text =
        R"({"s": "t\u00e9xt", "i": -12, "u": 18446744073709551615, "f": 2.5e-3, "b": [true, false, null],
            "o": {"nested": [[1], {"k": []}, {}]}, "dup": 1, "dup": 2})";
    EXPECT_EQ(Reader::Parse(text, "f.json"), nlohmann::json::parse(text));
    EXPECT_EQ(Reader::Parse("  7 ", "f.json"), 7);
}

TEST(JsonReader, EveryFaultIsAReadErrorNamingTheSourceLineAndColumn) {
    struct Case {
        std::string text;
        size_t line, column;
        std::string reason;
    };
    const Case cases[] = {
        {R"({"a":1e400})", 1, 10, "number out of range"},
        {"{\n  \"a\": [1, 2,, 3]\n}", 2, 14, "syntax error while parsing value"},
        {"", 1, 1, "unexpected end of input"},
        {"{} x", 1, 4, "invalid literal"},
        {"[\"\xff\"]", 1, 3, "ill-formed UTF-8"},
        {R"({"a": "\uD800"})", 1, 14, "surrogate"},
        {std::string(20000, '['), 1, 65, "nested deeper than 64 levels"},
        // Brackets inside a text do not count: the 65th level opens after 18 bytes and 63 brackets.
        {"{\"k\": \"[[[[\", \"d\":" + std::string(100, '['), 1, 82, "nested deeper than 64 levels"},
    };
    for (const Case& c : cases) {
        const ReadError e = FailureOf(c.text);
        EXPECT_EQ(e.source(), "f.json") << c.text.substr(0, 40);
        EXPECT_EQ(e.line(), c.line) << c.text.substr(0, 40);
        EXPECT_EQ(e.column(), c.column) << c.text.substr(0, 40) << ": " << e.what();
        EXPECT_NE(e.reason().find(c.reason), std::string::npos) << e.what();
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test.
        EXPECT_EQ(
            std::string(e.what()).rfind("f.json:" + std::to_string(c.line) + ":" + std::to_string(c.column) + ": ", 0),
            0u)
            << e.what();
    }
}

TEST(JsonReader, TheMessageNeverQuotesTheText) {
    const ReadError e = FailureOf(R"({"pass_phrase": "very secret words" oops})");
    EXPECT_EQ(std::string(e.what()).find("secret"), std::string::npos) << e.what();
    EXPECT_EQ(std::string(e.what()).find("oops"), std::string::npos) << e.what();
}

TEST(JsonReader, DepthAndSizeLimitsAreInclusive) {
    const json::Limits limits{.maxBytes = 20, .maxDepth = 3};
    EXPECT_NO_THROW(Reader::Parse("[[[1]]]", "f.json", limits));
    EXPECT_NE(FailureOf("[[[[1]]]]", limits).reason().find("deeper than 3"), std::string::npos);
    // Sixteen characters plus two quotes and two brackets make exactly 20 bytes, which passes; one
    // more character makes 21.
    EXPECT_NO_THROW(Reader::Parse(R"(["0123456789abcdef"])", "f.json", limits));
    const ReadError big = FailureOf(R"(["0123456789abcdefg"])", limits);
    // A size error belongs to no place in the text, so its line is 0 and the message leaves out
    // line and column.
    EXPECT_EQ(big.line(), 0u);
    EXPECT_EQ(std::string(big.what()), "f.json: is larger than 20 bytes");
}

TEST(JsonReader, FilesThatCannotBeReadAreReadErrorsNamingThePath) {
    prefs_test::TempDir dir;
    const auto file = dir.path() / "big.json";
    // The temporary stream closes at the end of this statement, so the 102 bytes are on disk
    // before the reader opens the file.
    std::ofstream(file) << "[" << std::string(100, ' ') << "]";
    const json::Limits small{.maxBytes = 50};
    for (const auto& path : {dir.path() / "missing.json", dir.path(), file}) {
        try {
            Reader::ReadFile(path, small);
            ADD_FAILURE() << path;
        } catch (const ReadError& e) {
            EXPECT_EQ(e.source(), path.string());
            EXPECT_EQ(std::string(e.what()).rfind(path.string() + ": ", 0), 0u) << e.what();
        }
    }
    // The same file reads well under the default limits, so its refusal above came from the
    // 50-byte limit.
    EXPECT_EQ(Reader::ReadFile(file), nlohmann::json::array());
}
