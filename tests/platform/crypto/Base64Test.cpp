/*
 * Pins down a strict Base64 codec: encoding gives the padded standard form, decoding gives back
 * the bytes, and text in another form is refused. TryDecode and Decode run over the same refused
 * list, one answering with an empty optional and the other with an exception, so they must agree
 * on what is valid. Random data comes from a fixed seed, so a failure repeats.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "platform/crypto/Base64.h"
#include "platform/crypto/CryptoError.h"

using crypto::Base64;

namespace {
std::vector<std::uint8_t> Bytes(std::string_view s) { return {s.begin(), s.end()}; }
}  // namespace

TEST(Base64, EncodesTheRfc4648Examples) {
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
    };
    for (const auto& [plain, encoded] : cases) {
        EXPECT_EQ(Base64::Encode(std::string_view(plain)), encoded);
        EXPECT_EQ(Base64::Decode(encoded), Bytes(plain));
    }
}

TEST(Base64, RoundTripsEveryByteValueAndEveryTailLength) {
    std::mt19937 rng(3);
    for (std::size_t n = 0; n < 70; ++n) {
        std::vector<std::uint8_t> data(n);
        for (auto& b : data) b = static_cast<std::uint8_t>(rng());
        // Length 64 is filled with 0xC0 up to 0xFF (0xC0 + 63), so bytes with the top bit set are
        // covered whatever the generator gives.
        if (n == 64)
            for (std::size_t i = 0; i < n; ++i) data[i] = static_cast<std::uint8_t>(0xC0 + i);  // the high bytes
        const std::string text = Base64::Encode(data);
        EXPECT_EQ(text.size() % 4, 0u);
        EXPECT_EQ(Base64::Decode(text), data) << "length " << n;
    }
    // The bits of 0xFB 0xFF split into the 6-bit values 62, 63 and 60, which are '+', '/' and '8':
    // the two characters that differ in the URL-safe alphabet.
    EXPECT_EQ(Base64::Encode(std::vector<std::uint8_t>{0xFB, 0xFF}), "+/8=");
}

TEST(Base64, RefusesEverythingButTheCanonicalStandardForm) {
    const char* refused[] = {
        "Zg",         // padding missing
        "Zg=",        // length not a multiple of 4
        "Zm9v\n",     // line break
        "Zm 9",       // space
        "Zm9v Zm9v",  // space between groups
        "-_8=",       // the URL-safe alphabet
        "Zg==Zg==",   // padding in the middle
        "Z===",       // three padding characters
        "====",       "=Zm9",
        "Zh==",  // stray bits in the last character: "Zg==" is the only encoding of "f"
        "Zm9=",
        "Zm\xC3\xA9",  // a non-ASCII character
    };
    for (const char* text : refused) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(Base64::TryDecode(text).has_value());
        EXPECT_THROW(Base64::Decode(text), crypto::CryptoError);
    }
}

TEST(Base64, ErrorsSayWhatIsWrong) {
    // "accepted" contains none of the fragments searched for below, so text that is wrongly let
    // through fails its expectation too.
    auto message = [](std::string_view text) {
        try {
            Base64::Decode(text);
        } catch (const crypto::CryptoError& e) {
            return std::string(e.what());
        }
        return std::string("accepted");
    };
    EXPECT_NE(message("abc").find("multiple of 4"), std::string::npos);
    EXPECT_NE(message("ab*d").find("alphabet"), std::string::npos);
    EXPECT_NE(message("a=bc").find("padding"), std::string::npos);
    EXPECT_NE(message("Zh==").find("canonical"), std::string::npos);
}
