#pragma once
#include <stdexcept>
#include <string>

namespace crypto {

// Every failure of the text and cipher services: malformed Base64, wrong key or block sizes,
// cipher text that is not whole blocks, bad padding, a failing OpenSSL call. The message says
// what was wrong and never repeats key material.
class CryptoError : public std::runtime_error {
public:
    explicit CryptoError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace crypto
