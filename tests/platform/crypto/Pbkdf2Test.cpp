/*
 * Compares derived keys with the published PBKDF2 test vectors for HMAC-SHA1 and checks that
 * senseless parameters are refused. Keys are turned into hex text so that a mismatch is readable.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "platform/crypto/CryptoError.h"
#include "platform/crypto/Pbkdf2.h"

using crypto::Pbkdf2;

namespace {
std::string ToHex(const std::vector<std::uint8_t>& bytes) {
    std::string out;
    // Room for two hex digits and the terminator that snprintf writes.
    char buf[3];
    for (auto b : bytes) {
        std::snprintf(buf, sizeof buf, "%02x", b);
        out += buf;
    }
    return out;
}
std::vector<std::uint8_t> Bytes(std::string_view s) { return {s.begin(), s.end()}; }
}  // namespace

TEST(Pbkdf2, HmacSha1MatchesTheRfc6070Vectors) {
    struct Case {
        std::string pass;
        std::string salt;
        int iterations;
        std::size_t length;
        const char* key;
    };
    // SHA-1 yields 20 bytes at a time, so the 25-byte key needs a second block cut to 5 bytes, and
    // the 16-byte key a first block cut short. The last case gives explicit lengths because its
    // strings contain a zero byte, where a plain literal would end.
    const Case cases[] = {
        {"password", "salt", 1, 20, "0c0420aeb2698345cf5eac70bf2d83c965ad8ee6"},
        {"password", "salt", 2, 20, "ea600e44311f192490414fa62d3027f05da0c066"},
        {"password", "salt", 4096, 20, "4b26e5f19ecd8cad1b1bff6b7839d8b12183b633"},
        {"passwordPASSWORDpassword", "saltSALTsaltSALTsaltSALTsaltSALTsalt", 4096, 25,
         "3d2eec4fe41c849b80c8d83662c0e44a8b291a964cf2f07038"},
        {std::string("pass\0word", 9), std::string("sa\0lt", 5), 4096, 16, "56fa6aa75548099dcc37d7f03425e0c3"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ToHex(Pbkdf2::HmacSha1(c.pass, Bytes(c.salt), c.iterations, c.length)), c.key);
}

TEST(Pbkdf2, RefusesAZeroIterationCountAndAnEmptyKey) {
    // Each call has one bad argument and otherwise usable ones, so the exception can be traced to
    // it.
    EXPECT_THROW(Pbkdf2::HmacSha1("p", Bytes("s"), 0, 32), crypto::CryptoError);
    EXPECT_THROW(Pbkdf2::HmacSha1("p", Bytes("s"), 1000, 0), crypto::CryptoError);
}
