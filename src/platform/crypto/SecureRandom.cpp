/*
 * Fills a vector of the requested size from OpenSSL's generator, and throws if that fails.
 */
#include "platform/crypto/SecureRandom.h"

#include <openssl/rand.h>

#include <climits>

#include "platform/crypto/CryptoError.h"

namespace crypto {

std::vector<std::uint8_t> SecureRandom::Bytes(std::size_t count) {
    // RAND_bytes takes its length as an int, so a larger count would not survive the cast.
    if (count > INT_MAX) throw CryptoError("too many random bytes asked for at once");
    std::vector<std::uint8_t> bytes(count);
    if (count > 0 && RAND_bytes(bytes.data(), static_cast<int>(count)) != 1)
        throw CryptoError("the system's random generator failed");
    return bytes;
}

}  // namespace crypto
