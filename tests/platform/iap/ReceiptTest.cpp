// Store receipts: the canonical text form, Ed25519 signing and verification.
#include <gtest/gtest.h>

#include "platform/crypto/Base64.h"
#include "platform/iap/Receipt.h"
#include "platform/iap/ReceiptSigner.h"
#include "platform/iap/ReceiptVerifier.h"

namespace {

using iap::Receipt;

// The two times are 2592000000 ms apart, which is 30 days of 86400000 ms. The signature is left
// unset, so a test must sign the receipt before it can verify.
Receipt Sample() {
    Receipt r;
    r.productId = "com.brimvale.vipdriver";
    r.transactionId = "T0123abcd";
    r.purchasedMs = 1766000000000;
    r.expiresMs = 1768592000000;
    return r;
}

// The signature part has 64 bytes, the length of an Ed25519 signature, but no key made it. That is
// enough here because Parse checks only the form; whether the signature fits the content is left
// to ReceiptVerifier.
std::string WithPayload(const std::string& payload) {
    return "BRV1." + crypto::Base64::Encode(payload) + "." + crypto::Base64::Encode(std::string(64, 'x'));
}

TEST(ReceiptTest, SignedReceiptReadsBackAndVerifiesOnlyUnderItsKey) {
    auto signer = iap::ReceiptSigner::Generate();
    Receipt receipt = Sample();
    signer.Sign(receipt);
    // Signing comes before encoding because the text carries the signature: what Verify checks
    // below has been through Encode and Parse.
    auto parsed = Receipt::Parse(receipt.Encode());
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->productId, receipt.productId);
    EXPECT_EQ(parsed->expiresMs, receipt.expiresMs);

    auto own = iap::ReceiptVerifier::FromBase64(signer.PublicKeyBase64());
    auto stranger = iap::ReceiptVerifier::FromBase64(iap::ReceiptSigner::Generate().PublicKeyBase64());
    ASSERT_TRUE(own && stranger);
    EXPECT_TRUE(own->Verify(*parsed));
    EXPECT_FALSE(stranger->Verify(*parsed));

    // Each change starts again from the parsed receipt and keeps its old signature, so exactly one
    // signed field is wrong at a time. The second change adds a single day to the expiry.
    Receipt tampered = *parsed;
    tampered.productId = "com.brimvale.coinspackexclusive";
    EXPECT_FALSE(own->Verify(tampered));
    tampered = *parsed;
    tampered.expiresMs += 86400000;
    EXPECT_FALSE(own->Verify(tampered));
}

// The literal is a second copy of the key, so changing the development key fails here until both
// agree.
TEST(ReceiptTest, DevelopmentKeyMatchesTheConfiguredPublicKey) {
    EXPECT_EQ(iap::ReceiptSigner::Development().PublicKeyBase64(), "Fu4kAe/KRi51iV+5nR6o7q7YvFFhMw/9V4eu6SSgrjI=");
}

TEST(ReceiptTest, ParseRefusesAnythingButTheCanonicalForm) {
    // This text has to parse first. Otherwise the cases below could all be refused for some fault
    // they share with it, and would prove nothing about their own.
    const std::string good = "product=com.brimvale.removeads\ntransaction=T1\npurchased=5\nexpires=0\n";
    ASSERT_TRUE(Receipt::Parse(WithPayload(good)));
    // The last case is five characters longer than kMaxTextSize, because the prefix comes on top
    // of the limit.
    const std::string cases[] = {
        "",
        "BRV2." + crypto::Base64::Encode(good) + "." + crypto::Base64::Encode(std::string(64, 'x')),
        "BRV1." + crypto::Base64::Encode(good),                                                       // no signature
        "BRV1." + crypto::Base64::Encode(good) + "." + crypto::Base64::Encode(std::string(63, 'x')),  // short one
        "BRV1.!!!!." + crypto::Base64::Encode(std::string(64, 'x')),                                  // not Base64
        WithPayload("product=com.brimvale.removeads\ntransaction=T1\npurchased=05\nexpires=0\n"),     // leading zero
        WithPayload("product=com.brimvale.removeads\ntransaction=T1\npurchased=-5\nexpires=0\n"),
        WithPayload("product=com.brimvale.removeads\ntransaction=T1\npurchased=5\n"),  // line missing
        WithPayload(good + "extra=1\n"),
        WithPayload("product=com.brimvale.removeads'; DROP TABLE owned; --\ntransaction=T1\npurchased=5\nexpires=0\n"),
        WithPayload("transaction=T1\nproduct=com.brimvale.removeads\npurchased=5\nexpires=0\n"),  // out of order
        WithPayload("product=com.brimvale.removeads\ntransaction=T1\npurchased=5\nexpires=0"),    // no last newline
        "BRV1." + std::string(Receipt::kMaxTextSize, 'A'),
    };
    for (const auto& text : cases) EXPECT_FALSE(Receipt::Parse(text)) << text;
}

}  // namespace
