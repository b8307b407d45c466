#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace crypto {

// The game's protected strings (ad-unit ids, the house-ad feed address, promoted app ids):
// Base64 of a 32-byte salt, a 32-byte initialisation vector and the UTF-8 text encrypted with
// Rijndael (32-byte block, 32-byte key) in CBC mode with PKCS#7 padding, the key derived from
// a pass phrase with PBKDF2-HMAC-SHA1 over 1000 iterations. Each Open derives the key afresh.
class SealedText {
public:
    static constexpr std::size_t kSaltSize = 32;
    static constexpr std::size_t kIvSize = 32;
    static constexpr std::size_t kKeySize = 32;
    static constexpr std::size_t kBlockSize = 32;
    static constexpr int kIterations = 1000;

    // A fresh random salt and initialisation vector for each record.
    static std::string Seal(std::string_view plainText, std::string_view passPhrase);
    // With the salt and initialisation vector given (for tests and reproducible records).
    static std::string Seal(std::string_view plainText, std::string_view passPhrase, std::span<const std::uint8_t> salt,
                            std::span<const std::uint8_t> iv);

    // Throws CryptoError when the record is not canonical Base64, too short, not whole blocks,
    // or does not decrypt under the pass phrase to valid UTF-8 text.
    static std::string Open(std::string_view record, std::string_view passPhrase);
};

}  // namespace crypto
