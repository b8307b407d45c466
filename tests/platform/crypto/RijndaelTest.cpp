/*
 * Checks the Rijndael block cipher against fixed vectors, a written-out key schedule and OpenSSL's
 * AES, then holds its two paths for the 32-byte block to the same results. One table of hex
 * vectors serves both the general test and the per-path test, which keeps just the rows with a
 * 32-byte block. For chained decryption the table path, run block by block, is the reference. One
 * test changes the shared configuration and must reset it, because a cipher built without an
 * explicit path takes its path from that setting.
 */
#include <gtest/gtest.h>
#include <openssl/evp.h>

#include <algorithm>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "platform/app/Config.h"
#include "platform/crypto/CryptoError.h"
#include "platform/crypto/Rijndael.h"

using crypto::Rijndael;

namespace {

// Reads two digits at a time, so "2b7e" gives 0x2B and 0x7E. Empty text gives no bytes, and an odd
// last digit is dropped because the loop wants a full pair. Writing i + 1 < size, not i < size -
// 1, keeps the unsigned size from wrapping at zero.
std::vector<std::uint8_t> Hex(const std::string& text) {
    std::vector<std::uint8_t> out;
    for (std::size_t i = 0; i + 1 < text.size(); i += 2)
        out.push_back(static_cast<std::uint8_t>(std::stoi(text.substr(i, 2), nullptr, 16)));
    return out;
}

std::vector<std::uint8_t> RandomBytes(std::mt19937& rng, std::size_t n) {
    std::vector<std::uint8_t> out(n);
    for (auto& b : out) b = static_cast<std::uint8_t>(rng());
    return out;
}

// One known answer as hex text. The block and key lengths are not stored but follow from the
// strings, two digits to a byte, so plain and cipher must be equally long.
struct Vector {
    const char* key;
    const char* plain;
    const char* cipher;
};

// Brian Gladman's Rijndael vectors for every block and key length (as published with the
// Bouncy Castle Rijndael tests) and the AES vectors of FIPS-197 appendix C.
const Vector kVectors[] = {
    {"000102030405060708090a0b0c0d0e0f", "00112233445566778899aabbccddeeff", "69c4e0d86a7b0430d8cdb78070b4c55a"},
    {"000102030405060708090a0b0c0d0e0f1011121314151617", "00112233445566778899aabbccddeeff",
     "dda97ca4864cdfe06eaf70a0ec0d7191"},
    {"000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f", "00112233445566778899aabbccddeeff",
     "8ea2b7ca516745bfeafc49904b496089"},
    {"2b7e151628aed2a6abf7158809cf4f3c", "3243f6a8885a308d313198a2e03707344a409382",
     "16e73aec921314c29df905432bc8968ab64b1f51"},
    {"2b7e151628aed2a6abf7158809cf4f3c762e7160f38b4da56a784d9045190cfe", "3243f6a8885a308d313198a2e03707344a409382",
     "579e930b36c1529aa3e86628bacfe146942882cf"},
    {"2b7e151628aed2a6abf7158809cf4f3c", "3243f6a8885a308d313198a2e03707344a4093822299f31d",
     "b24d275489e82bb8f7375e0d5fcdb1f481757c538b65148a"},
    {"2b7e151628aed2a6abf7158809cf4f3c762e7160f38b4da56a784d90", "3243f6a8885a308d313198a2e03707344a4093822299f31d",
     "bbfc14180afbf6a36382a061843f0b63e769acdc98769130"},
    {"2b7e151628aed2a6abf7158809cf4f3c762e7160f38b4da56a784d9045190cfe",
     "3243f6a8885a308d313198a2e03707344a4093822299f31d", "0ebacf199e3315c2e34b24fcc7c46ef4388aa475d66c194c"},
    {"2b7e151628aed2a6abf7158809cf4f3c762e7160", "3243f6a8885a308d313198a2e03707344a4093822299f31d0082efa9",
     "08b99944edfce33a2acb131183ab0168446b2d15e958480010f545e3"},
    {"2b7e151628aed2a6abf7158809cf4f3c762e7160f38b4da56a784d9045190cfe",
     "3243f6a8885a308d313198a2e03707344a4093822299f31d0082efa9",
     "02fafc200176ed05deb8edb82a3555b0b10d47a388dfd59cab2f6c11"},
    // The 256-bit block, with every key length; the last is the game's own combination.
    {"2b7e151628aed2a6abf7158809cf4f3c", "3243f6a8885a308d313198a2e03707344a4093822299f31d0082efa98ec4e6c8",
     "7d15479076b69a46ffb3b3beae97ad8313f622f67fedb487de9f06b9ed9c8f19"},
    {"2b7e151628aed2a6abf7158809cf4f3c762e7160", "3243f6a8885a308d313198a2e03707344a4093822299f31d0082efa98ec4e6c8",
     "514f93fb296b5ad16aa7df8b577abcbd484decacccc7fb1f18dc567309ceeffd"},
    {"2b7e151628aed2a6abf7158809cf4f3c762e7160f38b4da5",
     "3243f6a8885a308d313198a2e03707344a4093822299f31d0082efa98ec4e6c8",
     "5d7101727bb25781bf6715b0e6955282b9610e23a43c2eb062699f0ebf5887b2"},
    {"2b7e151628aed2a6abf7158809cf4f3c762e7160f38b4da56a784d90",
     "3243f6a8885a308d313198a2e03707344a4093822299f31d0082efa98ec4e6c8",
     "d56c5a63627432579e1dd308b2c8f157b40a4bfb56fea1377b25d3ed3d6dbf80"},
    {"2b7e151628aed2a6abf7158809cf4f3c762e7160f38b4da56a784d9045190cfe",
     "3243f6a8885a308d313198a2e03707344a4093822299f31d0082efa98ec4e6c8",
     "a49406115dfb30a40418aafa4869b7c6a886ff31602a7dd19c889dc64f7e4e7a"},
};

}  // namespace

TEST(Rijndael, MatchesThePublishedVectorsForEveryBlockAndKeyLength) {
    for (const Vector& v : kVectors) {
        SCOPED_TRACE(std::string("key ") + v.key + " plain " + v.plain);
        const auto key = Hex(v.key), plain = Hex(v.plain), expected = Hex(v.cipher);
        // The plain text sets the block length: 40 hex digits are 20 bytes, so that row runs a
        // 160-bit block.
        const Rijndael cipher(key, plain.size());
        std::vector<std::uint8_t> out(plain.size());
        cipher.EncryptBlock(plain.data(), out.data());
        EXPECT_EQ(out, expected);
        // Decryption starts from the published cipher text and not from the output above, so a
        // mistake made alike in both directions cannot cancel itself out.
        cipher.DecryptBlock(expected.data(), out.data());
        EXPECT_EQ(out, plain);
    }
}

TEST(Rijndael, KeyScheduleOfA256BitKeyIsTheAes256Schedule) {
    // FIPS-197 appendix A.3; a 256-bit block runs the same recursion on for 60 more words.
    const char* expected =
        "603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4"
        "9ba354118e6925afa51a8b5f2067fcdea8b09c1a93d194cdbe49846eb75d5b9a"
        "d59aecb85bf3c917fee94248de8ebe96b5a9328a2678a647983122292f6c79b3"
        "812c81addadf48ba24360af2fab8b46498c5bfc9bebd198e268c3ba709e04214"
        "68007bacb2df331696e939e46c518d80c814e20476a9fb8a5025c02d59c58239"
        "de1369676ccc5a71fa2563959674ee155886ca5d2e2f31d77e0af1fa27cf73c3"
        "749c47ab18501ddae2757e4f7401905acafaaae3e4d59b349adf6acebd10190d"
        "fe4890d1e6188d0b046df344706c631e";
    const auto words = Hex(expected);
    // The same bytes open the expected schedule, because key expansion copies the key into its
    // first words, eight of them for 32 bytes.
    const auto key = Hex("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4");
    const Rijndael aes(key, 16);
    const Rijndael wide(key, 32);
    // A schedule holds one round key more than there are rounds, each as long as the block: 4
    // words * 15 = 60 and 8 words * 15 = 120. These are assertions because the loop below indexes
    // 60 words of both.
    ASSERT_EQ(aes.RoundKeys().size(), 60u);
    ASSERT_EQ(wide.RoundKeys().size(), 120u);
    EXPECT_EQ(wide.Rounds(), 14);
    // The recursion depends on the key length and not on the block, so the wide schedule must
    // begin with the same 60 words. Its other 60 are checked here by count only.
    for (std::size_t i = 0; i < 60; ++i) {
        // Words are packed with the first byte highest: 60 3d eb 10 becomes 0x603DEB10.
        const std::uint32_t w =
            (words[4 * i] << 24) | (words[4 * i + 1] << 16) | (words[4 * i + 2] << 8) | words[4 * i + 3];
        EXPECT_EQ(aes.RoundKeys()[i], w) << "word " << i;
        EXPECT_EQ(wide.RoundKeys()[i], w) << "word " << i;
    }
}

// With a 128-bit block the cipher is AES, so OpenSSL is an independent reference for the
// tables, the rounds and all three key schedules on inputs nobody chose.
TEST(Rijndael, With128BitBlockAgreesWithOpenSslAesOnRandomKeysAndBlocks) {
    std::mt19937 rng(20240611);
    const EVP_CIPHER* kinds[] = {EVP_aes_128_ecb(), EVP_aes_192_ecb(), EVP_aes_256_ecb()};
    for (const EVP_CIPHER* kind : kinds) {
        for (int trial = 0; trial < 50; ++trial) {
            // The key length is taken from the OpenSSL cipher, giving 16, 24 and 32 bytes in turn,
            // so key and reference cannot drift apart.
            const auto key = RandomBytes(rng, static_cast<std::size_t>(EVP_CIPHER_get_key_length(kind)));
            const auto plain = RandomBytes(rng, 16);
            std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> ctx(EVP_CIPHER_CTX_new(),
                                                                                EVP_CIPHER_CTX_free);
            ASSERT_EQ(EVP_EncryptInit_ex(ctx.get(), kind, nullptr, key.data(), nullptr), 1);
            // Without padding, 16 bytes in give exactly 16 bytes out, so the update alone delivers
            // the whole block and no final call is needed. The setting belongs after the init call
            // that sets up the context.
            EVP_CIPHER_CTX_set_padding(ctx.get(), 0);
            std::vector<std::uint8_t> reference(16);
            int n = 0;
            ASSERT_EQ(EVP_EncryptUpdate(ctx.get(), reference.data(), &n, plain.data(), 16), 1);
            ASSERT_EQ(n, 16);

            const Rijndael ours(key, 16);
            std::vector<std::uint8_t> out(16);
            ours.EncryptBlock(plain.data(), out.data());
            // An assertion ends the test at the first mismatch, which keeps a broken table from
            // reporting up to 150 failures.
            ASSERT_EQ(out, reference) << "key length " << key.size() << " trial " << trial;
            ours.DecryptBlock(reference.data(), out.data());
            ASSERT_EQ(out, plain);
        }
    }
}

TEST(Rijndael, DecryptionInvertsEncryptionForEveryBlockAndKeyLengthInPlace) {
    std::mt19937 rng(7);
    // Steps of 4 bytes give 16, 20, 24, 28 and 32 for block and key alike, so 25 combinations are
    // tried, including those without a published vector above.
    for (std::size_t block = 16; block <= 32; block += 4) {
        for (std::size_t keySize = 16; keySize <= 32; keySize += 4) {
            const Rijndael cipher(RandomBytes(rng, keySize), block);
            const auto plain = RandomBytes(rng, block);
            auto buffer = plain;
            // Input and output are the same buffer, so the cipher must have taken in the whole
            // block before it writes over it.
            cipher.EncryptBlock(buffer.data(), buffer.data());
            // A cipher that left the buffer alone would pass the round trip; this catches it.
            EXPECT_NE(buffer, plain);
            cipher.DecryptBlock(buffer.data(), buffer.data());
            EXPECT_EQ(buffer, plain) << "block " << block << " key " << keySize;
        }
    }
}

TEST(Rijndael, RefusesLengthsTheCipherDoesNotDefine) {
    // 15 and 36 lie outside the range of 16 to 32 bytes, while 18 lies inside it but is not a
    // multiple of 4, so the range and the step are both tested.
    const std::vector<std::uint8_t> key32(32), key15(15), key36(36), key18(18);
    EXPECT_THROW(Rijndael(key15, 32), crypto::CryptoError);
    EXPECT_THROW(Rijndael(key36, 32), crypto::CryptoError);
    EXPECT_THROW(Rijndael(key18, 32), crypto::CryptoError);
    // 8 and 64 are multiples of 4, so these two block lengths can be refused only for their range.
    EXPECT_THROW(Rijndael(key32, 8), crypto::CryptoError);
    EXPECT_THROW(Rijndael(key32, 64), crypto::CryptoError);
    // That this key is refused is already settled by the first expectation; here only the wording
    // matters, which must point to the key and not the block.
    try {
        Rijndael(key15, 32);
    } catch (const crypto::CryptoError& e) {
        EXPECT_NE(std::string(e.what()).find("key size"), std::string::npos);
    }
}

// ---- the two paths of the 256-bit block -------------------------------------------------------

namespace {

struct PathCase {
    Rijndael::Path path;
    // Becomes the last part of the test's name, so it must be unique in the list and hold only
    // letters, digits and underscores, as GoogleTest requires.
    const char* name;
};
const PathCase kPaths[] = {{Rijndael::Path::Tables, "tables"}, {Rijndael::Path::AesInstructions, "aes"}};

class RijndaelPath : public ::testing::TestWithParam<PathCase> {
protected:
    // A skip in SetUp keeps the test body from running, which matters because the body builds a
    // cipher on the requested path and that throws where the processor lacks the instructions.
    void SetUp() override {
        if (GetParam().path == Rijndael::Path::AesInstructions && !Rijndael::AesInstructionsAvailable(32))
            GTEST_SKIP() << "this processor has no AES instructions";
    }
};

}  // namespace

TEST_P(RijndaelPath, MatchesThePublishedVectorsOfThe256BitBlock) {
    int checked = 0;
    for (const Vector& v : kVectors) {
        const auto key = Hex(v.key), plain = Hex(v.plain), expected = Hex(v.cipher);
        if (plain.size() != 32) continue;
        SCOPED_TRACE(std::string("key ") + v.key);
        const Rijndael cipher(key, 32, GetParam().path);
        // Without this check a quiet fallback to the tables would pass under the name of the other
        // path.
        ASSERT_EQ(cipher.path(), GetParam().path);
        std::vector<std::uint8_t> out(32);
        cipher.EncryptBlock(plain.data(), out.data());
        EXPECT_EQ(out, expected);
        cipher.DecryptBlock(expected.data(), out.data());
        EXPECT_EQ(out, plain);
        ++checked;
    }
    // The table has five rows with a 32-byte block, one for each key length. The count keeps the
    // test from passing with every row filtered out, and it must be raised when such a row is
    // added.
    EXPECT_EQ(checked, 5);
}

// Chained runs of blocks go through four at a time and then one by one: every count up to two
// full groups and a remainder, in place and out of place, must give what the tables give block
// by block, each XORed with the cipher block before it.
TEST_P(RijndaelPath, DecryptsChainedRunsOfBlocksLikeTheTablesBlockByBlock) {
    std::mt19937 rng(99);
    for (std::size_t keySize : {16u, 24u, 32u}) {
        const auto key = RandomBytes(rng, keySize);
        const Rijndael reference(key, 32, Rijndael::Path::Tables);
        const Rijndael cipher(key, 32, GetParam().path);
        // 11 blocks are 4 + 4 + 3, which is two full groups and the longest remainder.
        for (std::size_t blocks = 1; blocks <= 11; ++blocks) {
            const auto iv = RandomBytes(rng, 32);
            // Random bytes can stand for cipher text because every 32-byte value decrypts to some
            // block, and no padding is looked at on this level.
            const auto in = RandomBytes(rng, 32 * blocks);
            std::vector<std::uint8_t> expected(in.size()), out(in.size());
            for (std::size_t b = 0; b < blocks; ++b) {
                reference.DecryptBlock(in.data() + 32 * b, expected.data() + 32 * b);
                // The mask is the previous block of the input, not of the decrypted output: block
                // 0 takes the iv, and block 2 takes the input bytes 32 to 63.
                const std::uint8_t* before = b == 0 ? iv.data() : in.data() + 32 * (b - 1);
                for (std::size_t i = 0; i < 32; ++i) expected[32 * b + i] ^= before[i];
            }
            cipher.DecryptChained(in.data(), out.data(), blocks, iv.data());
            EXPECT_EQ(out, expected) << "key " << keySize << " blocks " << blocks;
            auto inPlace = in;
            // In place, the plain text overwrites cipher blocks that the following blocks still
            // need as masks. The result is right only if those are loaded or saved before the
            // write.
            cipher.DecryptChained(inPlace.data(), inPlace.data(), blocks, iv.data());
            EXPECT_EQ(inPlace, expected) << "in place, key " << keySize << " blocks " << blocks;
            std::vector<std::uint8_t> single(32), back(32);
            // A single block goes without the chaining, so it is compared with the bare table
            // result and not with expected, which is already XORed.
            cipher.DecryptBlock(in.data(), single.data());
            reference.DecryptBlock(in.data(), back.data());
            EXPECT_EQ(single, back) << "key " << keySize;
            // Encrypting what the tables decrypted must bring back the first input block, which
            // ties this path's encryption to the tables' decryption for each of the three key
            // lengths.
            cipher.EncryptBlock(back.data(), single.data());
            EXPECT_TRUE(std::equal(single.begin(), single.end(), in.begin())) << "key " << keySize;
        }
    }
}

// Runs each RijndaelPath test once per entry of kPaths and names it after the entry, so a report
// shows which path failed.
INSTANTIATE_TEST_SUITE_P(Paths, RijndaelPath, ::testing::ValuesIn(kPaths),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(Rijndael, TheSettingChoosesThePathOfAnAutomaticCipher) {
    const std::vector<std::uint8_t> key(32, 7);
    const bool aes = Rijndael::AesInstructionsAvailable(32);
    // Worked out at run time, so the same expectations hold on processors with and without the
    // instructions.
    const Rijndael::Path fastest = aes ? Rijndael::Path::AesInstructions : Rijndael::Path::Tables;
    struct Case {
        const char* setting;
        std::size_t block;
        Rijndael::Path expected;
    };
    // For the 32-byte block only "tables" leaves the fastest path, and an unknown word acts like
    // "auto". For the 16 and 24-byte blocks the tables are expected even when the setting asks for
    // "aes".
    const Case cases[] = {
        {"auto", 32, fastest},
        {"tables", 32, Rijndael::Path::Tables},
        {"aes", 32, fastest},  // where the processor lacks them, the tables with a warning
        {"something", 32, fastest},
        {"auto", 16, Rijndael::Path::Tables},  // the instructions serve the 32-byte block only
        {"aes", 24, Rijndael::Path::Tables},
    };
    for (const Case& c : cases) {
        // The setting has to be in place before the constructor runs. As it changes on each pass,
        // a cipher that remembered the first value it read would fail here.
        app::Config::Set(Rijndael::kPathSetting, c.setting);
        EXPECT_EQ(Rijndael(key, c.block).path(), c.expected) << c.setting << " block " << c.block;
    }
    // The configuration outlives this test, so it is put back before others build ciphers. The
    // line after it shows that the default also picks the fastest path.
    app::Config::Reset();
    EXPECT_EQ(Rijndael(key, 32).path(), fastest);
}

TEST(Rijndael, RefusesTheAesInstructionsWhereTheyCannotRun) {
    const std::vector<std::uint8_t> key(32, 7);
    // An explicit request is refused with an exception, whereas the "aes" setting falls back to
    // the tables. The 16-byte block is refused on every processor, so this line needs no
    // condition; the 32-byte block is refused only where the instructions are absent.
    EXPECT_THROW(Rijndael(key, 16, Rijndael::Path::AesInstructions), crypto::CryptoError);
    if (!Rijndael::AesInstructionsAvailable(32)) {
        EXPECT_THROW(Rijndael(key, 32, Rijndael::Path::AesInstructions), crypto::CryptoError);
    }
}
