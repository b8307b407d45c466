#include "houseads/NewCrypt.h"

#include <gtest/gtest.h>

#include "houseads/HouseAdFeedWriter.h"
#include "houseads/Secure.h"
#include "platform/crypto/CryptoError.h"
#include "platform/crypto/SealedText.h"

namespace {

TEST(NewCryptTest, DescramblingTurnsGroupsBackIntoKAndDropsFillers) {
    const std::pair<std::string, std::string> cases[] = {
        {"a?-#-?b", "aKb"},    {"*_*a*_**_*b*_*", "ab"}, {"?-#-?*_*?-#-?", "KK"},
        {"?-#*_*-?", "?-#-?"},  // a filler inside a group is only a filler: the group stays as written
        {"plain", "plain"},
    };
    for (const auto& [scrambled, base64] : cases) EXPECT_EQ(NewCrypt::Descramble(scrambled), base64) << scrambled;
}

TEST(NewCryptTest, ScrambledRecordsDecryptAndFailuresReturnTheirMessage) {
    const std::string pass = NewCrypt::myepcode();
    rng::Generator random(11);
    for (const std::string text : {"com.brimvale.rally", "https://feeds.example.com/ads?x=1&y=K", "Kk\xC3\xA9"}) {
        const std::string record = crypto::SealedText::Seal(text, pass);
        EXPECT_EQ(NewCrypt::Decrypt(record), text);
        EXPECT_EQ(NewCrypt::Decrypt(HouseAdFeedWriter::Scramble(record, random)), text);
        EXPECT_EQ(NewCrypt::Decrypt(HouseAdFeedWriter::Protect(text, pass)), text);
    }
    // Failures come back as text, never as an exception.
    const std::string foreign = crypto::SealedText::Seal("com.other", "another studio's phrase");
    for (const std::string& bad : {std::string("not base64!"), std::string(64, 'A'), foreign, std::string()}) {
        std::string result;
        EXPECT_NO_THROW(result = NewCrypt::Decrypt(bad));
        EXPECT_FALSE(result.empty()) << bad;
        EXPECT_NE(result, bad);
        EXPECT_THROW(Secure::Decrypt(bad, NewCrypt::myepcode()), crypto::CryptoError) << bad;
    }
}

}  // namespace
