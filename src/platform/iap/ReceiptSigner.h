#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "platform/iap/Receipt.h"

struct evp_pkey_st;

namespace iap {

// The store's signing key (Ed25519, OpenSSL). Only the simulated store and the developer tool
// hold one: a real store's key never leaves its servers, and the game only verifies.
class ReceiptSigner {
public:
    // From a PEM "PRIVATE KEY" text; throws std::runtime_error when it is not an Ed25519 key.
    static ReceiptSigner FromPem(std::string_view pem);
    // The simulated store's development key, from the file named by the setting
    // store.simulated.signing_key_file (relative to the assets).
    static ReceiptSigner Development();
    // A fresh key that no store knows (for trying the game's refusal of forged receipts).
    static ReceiptSigner Generate();

    void Sign(Receipt& receipt) const;
    // The raw 32-byte public key in Base64, the form of the setting store.public_key.
    std::string PublicKeyBase64() const;

private:
    struct FreeKey {
        void operator()(evp_pkey_st* key) const;
    };
    explicit ReceiptSigner(evp_pkey_st* key) : key_(key, FreeKey{}) {}
    std::shared_ptr<evp_pkey_st> key_;
};

}  // namespace iap
