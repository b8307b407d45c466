#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace crypto {

// Bytes from the operating system's cryptographic generator (OpenSSL RAND_bytes).
class SecureRandom {
public:
    // Throws CryptoError when the generator cannot deliver.
    static std::vector<std::uint8_t> Bytes(std::size_t count);
};

}  // namespace crypto
