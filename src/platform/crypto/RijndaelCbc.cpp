/*
 * Encrypts and decrypts whole messages by chaining a block cipher, with PKCS#7 padding. Both
 * directions first hold the vector against the cipher's block size, since the chaining reads
 * exactly one block from it. Encryption pads a copy of the text and works on it in place, block by
 * block. Decryption hands the whole run to the cipher's chained call, then checks the padding and
 * cuts it off.
 */
#include "platform/crypto/RijndaelCbc.h"

#include <array>
#include <cstring>
#include <string>

#include "platform/crypto/CryptoError.h"

namespace crypto {

namespace {

void CheckIv(const Rijndael& cipher, std::span<const std::uint8_t> iv) {
    if (iv.size() != cipher.BlockSize())
        throw CryptoError("initialisation vector must be one " + std::to_string(cipher.BlockSize()) +
                          "-byte block, not " + std::to_string(iv.size()) + " bytes");
}

void Xor(std::uint8_t* into, const std::uint8_t* with, std::size_t n) {
    for (std::size_t i = 0; i < n; ++i) into[i] ^= with[i];
}

}  // namespace

std::vector<std::uint8_t> RijndaelCbc::Encrypt(const Rijndael& cipher, std::span<const std::uint8_t> iv,
                                               std::span<const std::uint8_t> plainText) {
    CheckIv(cipher, iv);
    const std::size_t block = cipher.BlockSize();
    // Runs from 1 to block, never 0: with 32-byte blocks, 5 bytes of text get 27 bytes of value
    // 27, and 32 bytes get 32 more.
    const std::size_t padding = block - plainText.size() % block;
    std::vector<std::uint8_t> out(plainText.size() + padding);
    // An empty span may have a null pointer, which memcpy must not be given even for zero bytes.
    if (!plainText.empty()) std::memcpy(out.data(), plainText.data(), plainText.size());
    std::memset(out.data() + plainText.size(), static_cast<int>(padding), padding);

    const std::uint8_t* previous = iv.data();
    for (std::size_t offset = 0; offset < out.size(); offset += block) {
        std::uint8_t* chunk = out.data() + offset;
        Xor(chunk, previous, block);
        cipher.EncryptBlock(chunk, chunk);
        // The chunk now holds cipher text, which the next block is mixed with. The vector is not
        // resized in this loop, so the pointer stays good.
        previous = chunk;
    }
    return out;
}

std::vector<std::uint8_t> RijndaelCbc::Decrypt(const Rijndael& cipher, std::span<const std::uint8_t> iv,
                                               std::span<const std::uint8_t> cipherText) {
    CheckIv(cipher, iv);
    const std::size_t block = cipher.BlockSize();
    if (cipherText.empty()) throw CryptoError("cipher text is empty");
    if (cipherText.size() % block != 0)
        throw CryptoError("cipher text of " + std::to_string(cipherText.size()) + " bytes is not a whole number of " +
                          std::to_string(block) + "-byte blocks");

    std::vector<std::uint8_t> out(cipherText.size());
    cipher.DecryptChained(cipherText.data(), out.data(), cipherText.size() / block, iv.data());

    // Look at every padding byte whatever the first mismatch, so the check takes the same time
    // for every wrong key.
    const std::size_t padding = out.back();
    unsigned bad = (padding == 0 || padding > block) ? 1u : 0u;
    // There is at least one block here, so out.size() - i cannot wrap below zero.
    for (std::size_t i = 1; i <= block; ++i) {
        const unsigned inPadding = i <= padding ? 1u : 0u;
        bad |= inPadding & (out[out.size() - i] != padding ? 1u : 0u);
    }
    if (bad) throw CryptoError("bad PKCS#7 padding (wrong key or corrupted cipher text)");
    out.resize(out.size() - padding);
    return out;
}

}  // namespace crypto
