#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace crypto {

// Standard Base64 (A-Z, a-z, 0-9, '+', '/', '=' padding), strict both ways: Decode accepts
// only the canonical encoding of some byte string, so every accepted text re-encodes to itself.
// No whitespace, no missing or surplus padding, no stray bits in the last character.
class Base64 {
public:
    static std::string Encode(std::span<const std::uint8_t> bytes);
    static std::string Encode(std::string_view bytes);

    // Throws CryptoError saying what is wrong with the text.
    static std::vector<std::uint8_t> Decode(std::string_view text);
    // The same without the exception: empty when the text is not canonical Base64.
    static std::optional<std::vector<std::uint8_t>> TryDecode(std::string_view text);
};

}  // namespace crypto
