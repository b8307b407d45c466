#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "core/SMID.h"
#include "platform/app/Config.h"
#include "platform/crypto/Base64.h"
#include "platform/crypto/CryptoError.h"
#include "platform/crypto/Pbkdf2.h"
#include "platform/crypto/RijndaelCbc.h"
#include "platform/crypto/SealedText.h"
#include "support/ScratchDir.h"

namespace {

const std::string kDefaultPass = "QWER#TYUIOP@ZXCVB$*NMK4829&PLOK";

std::vector<std::uint8_t> Filled(std::uint8_t value, std::size_t n) { return std::vector<std::uint8_t>(n, value); }

// Settings from the shipped assets and an empty data directory, so a developer's own
// settings.json cannot change what these tests see.
class SMIDTest : public ::testing::Test {
protected:
    void SetUp() override {
        app::Config::Reset();
        dataDir_ = scratch_.path();
        app::Config::Load(dataDir_);
    }
    void TearDown() override { app::Config::Reset(); }

    static std::string DrError(const std::string& record) {
        try {
            SMID::i().Dr(record);
        } catch (const crypto::CryptoError& e) {
            return e.what();
        }
        return "decrypted";
    }

    test_support::ScratchDir scratch_{"smid-test"};
    std::filesystem::path dataDir_;
};

}  // namespace

TEST_F(SMIDTest, DecryptsRecordsOfEveryLengthClassBackToTheirText) {
    const std::string texts[] = {
        "",                                       // nothing but a block of padding
        "x",                                      // shorter than a block
        std::string(31, 'a'),                     // one byte short of a block
        "ca-app-pub-3940256099942544/630097811",  // 37 bytes
        std::string(32, 'b'),                     // exactly one block: a whole block of padding follows
        std::string(33, 'c'),
        std::string(96, 'd'),  // several blocks
        "ca-app-pub-3940256099942544/6300978111",
        "Caf\xC3\xA9 \xE2\x80\x93 \xF0\x9F\x9A\x97 \xE6\x97\xA5\xE6\x9C\xAC",  // two-, three- and four-byte characters
        std::string(30, 'e') + "\xE2\x82\xAC",  // a character split across the block boundary
    };
    for (const std::string& text : texts) {
        SCOPED_TRACE(testing::PrintToString(text));
        EXPECT_EQ(SMID::DX(crypto::SealedText::Seal(text, kDefaultPass)), text);
        const std::string fixed = crypto::SealedText::Seal(text, kDefaultPass, Filled(0, 32), Filled(0xFF, 32));
        EXPECT_EQ(SMID::DX(fixed), text);
        EXPECT_EQ(SMID::i().D(fixed), text);
    }
}

TEST_F(SMIDTest, PassesThroughEverythingThatIsNotBase64) {
    const std::string record = crypto::SealedText::Seal("ca-app-pub-1111111111111111/2222222222", kDefaultPass);
    ASSERT_TRUE(SMID::IOD::IsBase64(record));
    std::string lineBreakSameLength = record;
    lineBreakSameLength[40] = '\n';  // length still a multiple of 4
    std::string crlfSameLength = record;
    crlfSameLength.replace(40, 2, "\r\n");
    const std::string notBase64[] = {
        "ca-app-pub-3940256099942544/6300978111",
        "ca-app-pub-3940256099942544/1033173712",
        "Undefined",
        "",
        record.substr(0, 40) + "\n" + record.substr(40),  // a pasted line break
        lineBreakSameLength,
        crlfSameLength,
        record.substr(0, 40) + " " + record.substr(41),
        record.substr(0, 40) + "\t" + record.substr(41),
        record.substr(0, record.size() - 1),  // a character lost
        "ca-app-pub-394025/99",               // length a multiple of 4, but '-' is not in the alphabet
    };
    for (const std::string& id : notBase64) {
        SCOPED_TRACE(testing::PrintToString(id));
        EXPECT_FALSE(SMID::IOD::IsBase64(id));
        EXPECT_EQ(SMID::DX(id), id);
    }
}

TEST_F(SMIDTest, FailsCleanlyOnBase64ThatIsNotAValidRecord) {
    const std::string sixtyFourChars = crypto::Base64::Encode(Filled('z', 48));
    ASSERT_EQ(sixtyFourChars.size(), 64u);
    EXPECT_TRUE(SMID::IOD::IsBase64(sixtyFourChars));
    EXPECT_NE(DrError(sixtyFourChars).find("shorter than"), std::string::npos);
    EXPECT_NE(DrError("Zm9v").find("shorter than"), std::string::npos);

    const std::string headerOnly = crypto::Base64::Encode(Filled(7, 64));
    EXPECT_NE(DrError(headerOnly).find("empty"), std::string::npos);

    const std::string halfBlock = crypto::Base64::Encode(Filled(7, 64 + 16));
    EXPECT_NE(DrError(halfBlock).find("whole number"), std::string::npos);
    const std::string blockAndAHalf = crypto::Base64::Encode(Filled(7, 64 + 48));
    EXPECT_NE(DrError(blockAndAHalf).find("whole number"), std::string::npos);

    // The error reaches the ad unit's request through DX as well.
    EXPECT_THROW(SMID::DX(sixtyFourChars), crypto::CryptoError);
}

TEST_F(SMIDTest, FailsOnBadPaddingAndOnTextThatIsNotUtf8) {
    // "abc" pads with 29 bytes of 0x1D; changing the last IV byte by 0x1D turns the last
    // plain byte into 0, which no PKCS#7 padding ends with.
    const std::string record = crypto::SealedText::Seal("abc", kDefaultPass, Filled(1, 32), Filled(2, 32));
    auto bytes = crypto::Base64::Decode(record);
    bytes[63] ^= 0x1D;
    EXPECT_NE(DrError(crypto::Base64::Encode(bytes)).find("padding"), std::string::npos);

    // A record whose padding is right but whose text is not UTF-8.
    const auto salt = Filled(3, 32), iv = Filled(4, 32);
    const crypto::Rijndael cipher(crypto::Pbkdf2::HmacSha1(kDefaultPass, salt, 1000, 32), 32);
    const std::vector<std::uint8_t> latin1 = {'C', 'a', 'f', 0xE9};
    std::vector<std::uint8_t> raw = salt;
    raw.insert(raw.end(), iv.begin(), iv.end());
    const auto body = crypto::RijndaelCbc::Encrypt(cipher, iv, latin1);
    raw.insert(raw.end(), body.begin(), body.end());
    EXPECT_NE(DrError(crypto::Base64::Encode(raw)).find("UTF-8"), std::string::npos);
}

TEST_F(SMIDTest, RecordsUnderAnotherPassPhraseOpenOnlyWhenTheSettingHoldsIt) {
    std::vector<std::string> records;
    for (int n = 0; n < 20; ++n)
        records.push_back(crypto::SealedText::Seal("unit-" + std::to_string(n), "another phrase"));
    for (const auto& record : records) EXPECT_THROW(SMID::DX(record), crypto::CryptoError);

    app::Config::Set("protected_strings.pass_phrase", "another phrase");
    EXPECT_EQ(SMID::i().asfdefephrsaaw, "another phrase");
    for (int n = 0; n < 20; ++n) EXPECT_EQ(SMID::DX(records[n]), "unit-" + std::to_string(n));
}

TEST_F(SMIDTest, TheDefaultPassPhraseIsTheShippedSetting) {
    EXPECT_EQ(SMID::i().asfdefephrsaaw, kDefaultPass);
    EXPECT_EQ(SMID::IOD("given").asfdefephrsaaw, "given");
}

TEST_F(SMIDTest, CanBeCalledFromSeveralThreadsAtOnce) {
    const std::string record = crypto::SealedText::Seal("ca-app-pub-3940256099942544/5224354917", kDefaultPass);
    std::vector<std::thread> threads;
    std::vector<int> good(4, 0);
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&, t] {
            for (int n = 0; n < 10; ++n) good[t] += SMID::DX(record) == "ca-app-pub-3940256099942544/5224354917";
        });
    for (auto& th : threads) th.join();
    EXPECT_EQ(good, std::vector<int>(4, 10));
}
