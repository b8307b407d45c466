#pragma once
#include <cstdint>
#include <span>
#include <vector>

#include "platform/crypto/Rijndael.h"

namespace crypto {

// Cipher-block chaining over a Rijndael key with PKCS#7 padding to the cipher's block size.
class RijndaelCbc {
public:
    // The result is always at least one block: a text that fills whole blocks gets a full block
    // of padding. Throws CryptoError when the initialisation vector is not one block.
    static std::vector<std::uint8_t> Encrypt(const Rijndael& cipher, std::span<const std::uint8_t> iv,
                                             std::span<const std::uint8_t> plainText);

    // Throws CryptoError when the cipher text is empty or not whole blocks, the initialisation
    // vector is not one block, or the padding of the last block is not valid PKCS#7.
    static std::vector<std::uint8_t> Decrypt(const Rijndael& cipher, std::span<const std::uint8_t> iv,
                                             std::span<const std::uint8_t> cipherText);
};

}  // namespace crypto
