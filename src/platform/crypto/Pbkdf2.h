#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace crypto {

// Password-based key derivation of RFC 2898 (PBKDF2), on OpenSSL.
class Pbkdf2 {
public:
    // HMAC-SHA1 as the pseudo-random function; the pass phrase is taken as the bytes given
    // (UTF-8 for text). Throws CryptoError for a non-positive count or a failing OpenSSL call.
    static std::vector<std::uint8_t> HmacSha1(std::string_view passPhrase, std::span<const std::uint8_t> salt,
                                              int iterations, std::size_t keyLength);
};

}  // namespace crypto
