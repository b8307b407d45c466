/*
 * Checks CBC chaining and PKCS#7 padding on top of the Rijndael block cipher. With a 128-bit block
 * OpenSSL's AES-256-CBC is the reference; the 256-bit block, which OpenSSL does not offer, is
 * covered by round trips, sizes, hand-made padding and a comparison of the cipher's two paths. Bad
 * padding is made by chaining raw blocks and decrypting them through RijndaelCbc, whose error text
 * is then searched for the reason. Keys, vectors and texts are drawn in turn from seeded
 * generators, so reordering the draws changes the data tested.
 */
#include <gtest/gtest.h>
#include <openssl/evp.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "platform/crypto/CryptoError.h"
#include "platform/crypto/RijndaelCbc.h"

using crypto::Rijndael;
using crypto::RijndaelCbc;

namespace {

std::vector<std::uint8_t> RandomBytes(std::mt19937& rng, std::size_t n) {
    std::vector<std::uint8_t> out(n);
    for (auto& b : out) b = static_cast<std::uint8_t>(rng());
    return out;
}

// OpenSSL reads the key and the vector through bare pointers, so key must hold 32 bytes and iv 16.
std::vector<std::uint8_t> OpenSslAes256Cbc(const std::vector<std::uint8_t>& key, const std::vector<std::uint8_t>& iv,
                                           const std::vector<std::uint8_t>& plain) {
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> ctx(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_cbc(), nullptr, key.data(), iv.data());
    // Padding adds 1 to 16 bytes, so 16 spare bytes are enough: 50 bytes become 64 in a buffer of
    // 66.
    std::vector<std::uint8_t> out(plain.size() + 16);
    int n = 0, tail = 0;
    EVP_EncryptUpdate(ctx.get(), out.data(), &n, plain.data(), static_cast<int>(plain.size()));
    // The padded last block goes right behind what the update wrote; for 50 bytes n is 48 and tail
    // is 16.
    EVP_EncryptFinal_ex(ctx.get(), out.data() + n, &tail);
    out.resize(static_cast<std::size_t>(n + tail));
    return out;
}

// Chains whole blocks without adding padding, so a test can choose what the last block holds.
std::vector<std::uint8_t> EncryptUnpadded(const Rijndael& cipher, std::vector<std::uint8_t> iv,
                                          std::vector<std::uint8_t> data) {
    const std::size_t b = cipher.BlockSize();
    // The data must be whole blocks, because each pass touches b bytes from off.
    for (std::size_t off = 0; off < data.size(); off += b) {
        for (std::size_t i = 0; i < b; ++i) data[off + i] ^= iv[i];
        cipher.EncryptBlock(&data[off], &data[off]);
        // The block was encrypted in place, so data now holds the cipher block that masks the next
        // one.
        iv.assign(data.begin() + static_cast<long>(off), data.begin() + static_cast<long>(off + b));
    }
    return data;
}

// Fixture for the 32-byte block with a 32-byte key. Members are initialised in the order they are
// declared, so rng must stay before key and iv, and key before cipher. GoogleTest builds a new
// fixture for each test, so each one starts with the same key and vector.
class RijndaelCbc256 : public ::testing::Test {
protected:
    std::mt19937 rng{11};
    std::vector<std::uint8_t> key = RandomBytes(rng, 32);
    std::vector<std::uint8_t> iv = RandomBytes(rng, 32);
    Rijndael cipher{key, 32};

    // Gives the refusal as text. "accepted" shares no fragment with the messages looked for, so a
    // missing refusal fails the search.
    std::string DecryptError(const std::vector<std::uint8_t>& cipherText, const std::vector<std::uint8_t>& withIv) {
        try {
            RijndaelCbc::Decrypt(cipher, withIv, cipherText);
        } catch (const crypto::CryptoError& e) {
            return e.what();
        }
        return "accepted";
    }
};

}  // namespace

// OpenSSL's AES-CBC pads with PKCS#7 too: with a 128-bit block both must give the same bytes.
TEST(RijndaelCbc, With128BitBlockAgreesWithOpenSslAesCbcForEveryTailLength) {
    std::mt19937 rng(5);
    const auto key = RandomBytes(rng, 32);
    const auto iv = RandomBytes(rng, 16);
    const Rijndael aes(key, 16);
    // The range includes 0, 16, 32 and 48, where the text already fills its blocks and a whole
    // block of padding is added.
    for (std::size_t n = 0; n <= 50; ++n) {
        const auto plain = RandomBytes(rng, n);
        const auto ours = RijndaelCbc::Encrypt(aes, iv, plain);
        ASSERT_EQ(ours, OpenSslAes256Cbc(key, iv, plain)) << "length " << n;
        EXPECT_EQ(RijndaelCbc::Decrypt(aes, iv, ours), plain);
    }
}

TEST_F(RijndaelCbc256, PadsToThe32ByteBlockAndRoundTrips) {
    for (std::size_t n : {0u, 1u, 31u, 32u, 33u, 64u, 100u}) {
        const auto plain = RandomBytes(rng, n);
        const auto sealed = RijndaelCbc::Encrypt(cipher, iv, plain);
        // At least one byte of padding is added, so a full block grows by another: 31 bytes give
        // 32, 32 give 64 and 100 give 128.
        EXPECT_EQ(sealed.size(), (n / 32 + 1) * 32) << "length " << n;
        EXPECT_EQ(RijndaelCbc::Decrypt(cipher, iv, sealed), plain);
    }
}

TEST_F(RijndaelCbc256, ChainsBlocksThroughTheInitialisationVector) {
    const std::vector<std::uint8_t> plain(64, 'A');  // two equal blocks must not encrypt alike
    const auto sealed = RijndaelCbc::Encrypt(cipher, iv, plain);
    EXPECT_NE(std::vector(sealed.begin(), sealed.begin() + 32), std::vector(sealed.begin() + 32, sealed.begin() + 64));
    auto otherIv = iv;
    otherIv[0] ^= 1;
    EXPECT_NE(RijndaelCbc::Encrypt(cipher, otherIv, plain), sealed);
}

TEST_F(RijndaelCbc256, RefusesCipherTextThatIsNotWholeBlocks) {
    EXPECT_NE(DecryptError({}, iv).find("empty"), std::string::npos);
    EXPECT_NE(DecryptError(std::vector<std::uint8_t>(31), iv).find("whole number"), std::string::npos);
    // 48 bytes are three AES blocks but only one and a half of these, so a check against a fixed
    // 16 would miss them.
    EXPECT_NE(DecryptError(std::vector<std::uint8_t>(48), iv).find("whole number"), std::string::npos);
    // The cipher text is one whole block here, which leaves the 16-byte vector as the only reason
    // to refuse.
    EXPECT_NE(DecryptError(std::vector<std::uint8_t>(32), std::vector<std::uint8_t>(16)).find("initialisation vector"),
              std::string::npos);
    EXPECT_THROW(RijndaelCbc::Encrypt(cipher, std::vector<std::uint8_t>(31), {}), crypto::CryptoError);
}

TEST_F(RijndaelCbc256, RefusesEveryKindOfBadPadding) {
    // Puts the tail at the end of a 32-byte block filled with 'x', which is 120 and so no valid
    // padding length. The tail may have at most 32 bytes, or the unsigned subtraction wraps.
    auto lastBlock = [](std::vector<std::uint8_t> tail) {
        std::vector<std::uint8_t> block(32 - tail.size(), 'x');
        block.insert(block.end(), tail.begin(), tail.end());
        return block;
    };
    const std::vector<std::vector<std::uint8_t>> bad = {
        lastBlock({0x00}),  // zero is no padding length
        lastBlock({33}),    // longer than the block
        lastBlock({0xFF}),
        lastBlock({0x01, 0x02}),                    // length 2, but the byte before is not 2
        lastBlock({0x03, 0x04, 0x04, 0x04, 0x03}),  // length 3, one of the three is wrong
    };
    for (const auto& block : bad) {
        // The block is encrypted with the right key and vector, so decryption restores it exactly
        // and only the padding check can refuse it.
        const auto sealed = EncryptUnpadded(cipher, iv, block);
        EXPECT_NE(DecryptError(sealed, iv).find("padding"), std::string::npos) << "last byte " << int(block.back());
    }
    // The boundary cases that are valid: one byte of padding, and a whole block of it.
    EXPECT_EQ(RijndaelCbc::Decrypt(cipher, iv, EncryptUnpadded(cipher, iv, lastBlock({0x01}))).size(), 31u);
    EXPECT_TRUE(
        RijndaelCbc::Decrypt(cipher, iv, EncryptUnpadded(cipher, iv, std::vector<std::uint8_t>(32, 32))).empty());
}

// Decryption hands the cipher runs of blocks; the chaining must carry over from one run to the
// next. OpenSSL's cipher text of a long text is the independent check with the 128-bit block.
TEST(RijndaelCbc, DecryptsLongTextsAcrossTheCiphersRunsOfBlocks) {
    std::mt19937 rng(6);
    const auto key = RandomBytes(rng, 32);
    const auto iv = RandomBytes(rng, 16);
    const Rijndael aes(key, 16);
    for (std::size_t blocks : {63u, 64u, 65u, 128u, 150u}) {
        // The 5 extra bytes leave a partial last block, so the cipher text is one block longer
        // than the count: 63 gives 64 and 64 gives 65.
        const auto plain = RandomBytes(rng, 16 * blocks + 5);
        EXPECT_EQ(RijndaelCbc::Decrypt(aes, iv, OpenSslAes256Cbc(key, iv, plain)), plain) << blocks << " blocks";
    }
}

TEST_F(RijndaelCbc256, BothPathsReadAndWriteTheSameBytes) {
    // This must come before the ciphers are built, since asking for the instructions on a
    // processor without them throws.
    if (!Rijndael::AesInstructionsAvailable(32)) GTEST_SKIP() << "this processor has no AES instructions";
    const Rijndael tables(key, 32, Rijndael::Path::Tables);
    const Rijndael aes(key, 32, Rijndael::Path::AesInstructions);
    // After padding these are 1, 1, 64, 65 and 201 blocks.
    for (std::size_t n : {0u, 31u, 32u * 63, 32u * 64 + 1, 32u * 200 + 17}) {
        const auto plain = RandomBytes(rng, n);
        const auto sealed = RijndaelCbc::Encrypt(tables, iv, plain);
        // Both paths must produce the same cipher text and read it back, so data written by one
        // can be opened by the other.
        EXPECT_EQ(RijndaelCbc::Encrypt(aes, iv, plain), sealed) << "length " << n;
        EXPECT_EQ(RijndaelCbc::Decrypt(aes, iv, sealed), plain) << "length " << n;
        EXPECT_EQ(RijndaelCbc::Decrypt(tables, iv, sealed), plain) << "length " << n;
    }
}
