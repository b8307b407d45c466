/*
 * Turns a text and a pass phrase into one printable record and back. Sealing derives a key from
 * the pass phrase and the salt, encrypts the text, and encodes salt, vector and cipher text
 * together as Base64. Opening decodes the record, cuts it at the same offsets, derives the same
 * key from the stored salt and decrypts. Size, order or iteration changes therefore make existing
 * records unreadable.
 */
#include "platform/crypto/SealedText.h"

#include <openssl/crypto.h>

#include <vector>

#include "platform/crypto/Base64.h"
#include "platform/crypto/CryptoError.h"
#include "platform/crypto/Pbkdf2.h"
#include "platform/crypto/RijndaelCbc.h"
#include "platform/crypto/SecureRandom.h"
#include "platform/crypto/Utf8.h"

namespace crypto {

namespace {

constexpr std::size_t kHeaderSize = SealedText::kSaltSize + SealedText::kIvSize;

// The derived key is as secret as the pass phrase: wipe it as soon as the cipher has its schedule.
Rijndael MakeCipher(std::string_view passPhrase, std::span<const std::uint8_t> salt) {
    std::vector<std::uint8_t> key = Pbkdf2::HmacSha1(passPhrase, salt, SealedText::kIterations, SealedText::kKeySize);
    Rijndael cipher(key, SealedText::kBlockSize);
    // The optimiser may drop a plain memset on memory that is about to be freed; it does not drop
    // this call.
    OPENSSL_cleanse(key.data(), key.size());
    return cipher;
}

// The span only borrows the characters, so the text must outlive it.
std::span<const std::uint8_t> AsBytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

}  // namespace

std::string SealedText::Seal(std::string_view plainText, std::string_view passPhrase) {
    const std::vector<std::uint8_t> salt = SecureRandom::Bytes(kSaltSize);
    const std::vector<std::uint8_t> iv = SecureRandom::Bytes(kIvSize);
    return Seal(plainText, passPhrase, salt, iv);
}

std::string SealedText::Seal(std::string_view plainText, std::string_view passPhrase,
                             std::span<const std::uint8_t> salt, std::span<const std::uint8_t> iv) {
    if (salt.size() != kSaltSize) throw CryptoError("salt must be 32 bytes");
    if (iv.size() != kIvSize) throw CryptoError("initialisation vector must be 32 bytes");
    // Open refuses anything that is not UTF-8, so such a text is turned away here instead of
    // becoming a record that cannot be opened.
    if (!Utf8::IsValid(plainText)) throw CryptoError("text to protect is not valid UTF-8");
    const Rijndael cipher = MakeCipher(passPhrase, salt);
    const std::vector<std::uint8_t> body = RijndaelCbc::Encrypt(cipher, iv, AsBytes(plainText));
    std::vector<std::uint8_t> record;
    // Salt in bytes 0 to 31, vector in 32 to 63, cipher text from 64 on. A 5-byte text pads to 32
    // bytes and gives a record of 96 bytes before Base64.
    record.reserve(kHeaderSize + body.size());
    record.insert(record.end(), salt.begin(), salt.end());
    record.insert(record.end(), iv.begin(), iv.end());
    record.insert(record.end(), body.begin(), body.end());
    return Base64::Encode(record);
}

std::string SealedText::Open(std::string_view record, std::string_view passPhrase) {
    const std::vector<std::uint8_t> bytes = Base64::Decode(record);
    // Must come before the subspan calls, which are undefined past the end. Exactly 64 bytes pass
    // here, and Decrypt then refuses the empty cipher text.
    if (bytes.size() < kHeaderSize)
        throw CryptoError("protected record is " + std::to_string(bytes.size()) +
                          " bytes, shorter than its 64-byte salt and initialisation vector");
    const std::span<const std::uint8_t> all(bytes);
    const Rijndael cipher = MakeCipher(passPhrase, all.subspan(0, kSaltSize));
    const std::vector<std::uint8_t> plain =
        RijndaelCbc::Decrypt(cipher, all.subspan(kSaltSize, kIvSize), all.subspan(kHeaderSize));
    std::string text(plain.begin(), plain.end());
    // A wrong pass phrase passes the padding check about once in 256 tries; refusing text that
    // is not UTF-8 keeps such garbage from being handed on as an id.
    if (!Utf8::IsValid(text)) throw CryptoError("decrypted text is not valid UTF-8 (wrong pass phrase?)");
    return text;
}

}  // namespace crypto
