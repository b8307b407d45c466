#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/crypto/Base64.h"
#include "platform/crypto/CryptoError.h"
#include "platform/crypto/Pbkdf2.h"
#include "platform/crypto/RijndaelCbc.h"
#include "platform/crypto/SealedText.h"

using crypto::SealedText;

namespace {

std::vector<std::uint8_t> Counting(std::uint8_t from, std::size_t n) {
    std::vector<std::uint8_t> out(n);
    for (std::size_t i = 0; i < n; ++i) out[i] = static_cast<std::uint8_t>(from + i);
    return out;
}

const std::string kPass = "QWER#TYUIOP@ZXCVB$*NMK4829&PLOK";

}  // namespace

// The layout every tool and every record already in the scenes relies on: salt, then the
// initialisation vector, then the cipher text under the PBKDF2 key.
TEST(SealedText, LaysOutSaltIvAndCipherTextUnderThePbkdf2Key) {
    const auto salt = Counting(0, 32), iv = Counting(100, 32);
    const std::string text = "ca-app-pub-3940256099942544/1033173712";
    const auto record = crypto::Base64::Decode(SealedText::Seal(text, kPass, salt, iv));
    ASSERT_EQ(record.size(), 64u + 64u);  // 38 bytes of text pad to two blocks
    EXPECT_EQ(std::vector(record.begin(), record.begin() + 32), salt);
    EXPECT_EQ(std::vector(record.begin() + 32, record.begin() + 64), iv);

    const auto key = crypto::Pbkdf2::HmacSha1(kPass, salt, 1000, 32);
    const crypto::Rijndael cipher(key, 32);
    const auto plain = crypto::RijndaelCbc::Decrypt(cipher, iv, std::vector(record.begin() + 64, record.end()));
    EXPECT_EQ(std::string(plain.begin(), plain.end()), text);
}

// A record made when protected strings were introduced; it must keep opening as long as the
// format stands, whatever changes inside the cipher code.
TEST(SealedText, OpensARecordMadeEarlier) {
    const std::string record =
        "AAECAwQFBgcICQoLDA0ODxAREhMUFRYXGBkaGxwdHh9kZWZnaGlqa2xtbm9wcXJzdHV2d3h5ent8fX5/gIGCg+xBjy2o"
        "uqv6fGaHU18IeZgBYE/hhaFqfeCODlM4fU2i41AuZQr8nfRStNq8DjGlmeOzfx+GedKMlwTczFOs6zE=";
    EXPECT_EQ(SealedText::Open(record, kPass), "ca-app-pub-3940256099942544/1033173712");
}

TEST(SealedText, FreshSaltAndIvMakeEveryRecordDifferent) {
    const std::string a = SealedText::Seal("same text", kPass);
    const std::string b = SealedText::Seal("same text", kPass);
    EXPECT_NE(a, b);
    EXPECT_EQ(SealedText::Open(a, kPass), "same text");
    EXPECT_EQ(SealedText::Open(b, kPass), "same text");
}

TEST(SealedText, RefusesToSealTextThatIsNotUtf8OrWithWrongSizedSaltOrIv) {
    EXPECT_THROW(SealedText::Seal("\xFF", kPass), crypto::CryptoError);
    EXPECT_THROW(SealedText::Seal("x", kPass, Counting(0, 16), Counting(0, 32)), crypto::CryptoError);
    EXPECT_THROW(SealedText::Seal("x", kPass, Counting(0, 32), Counting(0, 16)), crypto::CryptoError);
}
