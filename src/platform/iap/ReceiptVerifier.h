#pragma once
#include <memory>
#include <optional>
#include <string_view>

#include "platform/iap/Receipt.h"

struct evp_pkey_st;

namespace iap {

// Checks that a receipt was signed by the store whose public key it holds (Ed25519, OpenSSL).
class ReceiptVerifier {
public:
    // From the raw 32-byte key in Base64 (the setting store.public_key); empty when it is not one.
    static std::optional<ReceiptVerifier> FromBase64(std::string_view publicKey);

    bool Verify(const Receipt& receipt) const;

private:
    explicit ReceiptVerifier(std::shared_ptr<evp_pkey_st> key) : key_(std::move(key)) {}
    std::shared_ptr<evp_pkey_st> key_;
};

}  // namespace iap
