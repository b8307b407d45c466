/*
 * Derives a key of the requested length from a pass phrase and salt through OpenSSL's PBKDF2 with
 * HMAC-SHA1, turning bad arguments and failures into CryptoError.
 */
#include "platform/crypto/Pbkdf2.h"

#include <openssl/evp.h>

#include <climits>

#include "platform/crypto/CryptoError.h"

namespace crypto {

std::vector<std::uint8_t> Pbkdf2::HmacSha1(std::string_view passPhrase, std::span<const std::uint8_t> salt,
                                           int iterations, std::size_t keyLength) {
    if (iterations < 1) throw CryptoError("PBKDF2 needs at least one iteration");
    if (keyLength == 0 || keyLength > INT_MAX) throw CryptoError("PBKDF2 key length is out of range");
    // OpenSSL takes the lengths as int, so anything larger must be refused before the casts below
    // could change its value.
    if (passPhrase.size() > INT_MAX || salt.size() > INT_MAX) throw CryptoError("PBKDF2 input is too long");
    std::vector<std::uint8_t> key(keyLength);
    const int ok = PKCS5_PBKDF2_HMAC(passPhrase.data(), static_cast<int>(passPhrase.size()), salt.data(),
                                     static_cast<int>(salt.size()), iterations, EVP_sha1(), static_cast<int>(keyLength),
                                     key.data());
    // OpenSSL reports success as 1; on anything else the buffer is dropped with the exception.
    if (ok != 1) throw CryptoError("PBKDF2-HMAC-SHA1 failed in OpenSSL");
    return key;
}

}  // namespace crypto
