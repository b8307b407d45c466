/*
 * Checks that the UTF-8 validator accepts empty text and sequences of one to four bytes, and
 * refuses stray, truncated, overlong, surrogate and out-of-range ones.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/crypto/Utf8.h"

TEST(Utf8, AcceptsWellFormedTextOfEverySequenceLength) {
    const char* valid[] = {"",
                           "ca-app-pub-3940256099942544/6300978111",
                           "Caf\xC3\xA9",
                           "\xE2\x82\xAC 5",
                           "\xF0\x9F\x9A\x97",
                           "\xF4\x8F\xBF\xBF"};
    for (const char* text : valid) EXPECT_TRUE(crypto::Utf8::IsValid(text)) << text;
    // The explicit length keeps all three bytes. Built from the literal alone, the string would
    // end at the NUL and test only "a".
    EXPECT_TRUE(crypto::Utf8::IsValid(std::string("a\0b", 3)));
}

TEST(Utf8, RefusesMalformedSequences) {
    const char* invalid[] = {
        "\x80",              // continuation byte first
        "\xC3",              // cut short
        "\xC3\x28",          // bad continuation
        "\xC0\xAF",          // overlong '/'
        "\xE0\x80\xAF",      // overlong, three bytes
        "\xED\xA0\x80",      // a surrogate
        "\xF4\x90\x80\x80",  // past U+10FFFF
        "\xF8\x88\x80\x80\x80",
        "ok\xFF",
    };
    // PrintToString escapes the malformed bytes, so a failure message stays readable.
    for (const char* text : invalid)
        EXPECT_FALSE(crypto::Utf8::IsValid(text)) << testing::PrintToString(std::string(text));
}
