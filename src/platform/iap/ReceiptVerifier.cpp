/*
 * Checks receipt signatures with OpenSSL against a public key decoded from Base64. Verify rebuilds
 * the payload from the receipt's fields, so changing a signed field afterwards makes it fail.
 */
#include "platform/iap/ReceiptVerifier.h"

#include <openssl/evp.h>

#include "platform/crypto/Base64.h"

namespace iap {

std::optional<ReceiptVerifier> ReceiptVerifier::FromBase64(std::string_view publicKey) {
    auto raw = crypto::Base64::TryDecode(publicKey);
    if (!raw || raw->size() != 32) return std::nullopt;
    EVP_PKEY* key = EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr, raw->data(), raw->size());
    if (!key) return std::nullopt;
    return ReceiptVerifier(std::shared_ptr<evp_pkey_st>(key, EVP_PKEY_free));
}

bool ReceiptVerifier::Verify(const Receipt& receipt) const {
    if (receipt.signature.size() != Receipt::kSignatureSize) return false;
    const std::string payload = receipt.Payload();
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    // Only 1 means success; 0 and negative results, including OpenSSL errors, count as not
    // verified. No digest is named because Ed25519 hashes by itself.
    return context && EVP_DigestVerifyInit(context.get(), nullptr, nullptr, nullptr, key_.get()) == 1 &&
           EVP_DigestVerify(context.get(), receipt.signature.data(), receipt.signature.size(),
                            reinterpret_cast<const unsigned char*>(payload.data()), payload.size()) == 1;
}

}  // namespace iap
