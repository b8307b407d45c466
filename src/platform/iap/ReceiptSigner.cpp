/*
 * Loads or creates an Ed25519 private key with OpenSSL and signs receipt payloads with it. The
 * factories pass the private constructor a non-null key, which it takes over; copies of a signer
 * share that key, and the last one frees it. Failures surface as std::runtime_error.
 */
#include "platform/iap/ReceiptSigner.h"

#include <openssl/evp.h>
#include <openssl/pem.h>

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "platform/app/Assets.h"
#include "platform/app/Config.h"
#include "platform/crypto/Base64.h"

namespace iap {

void ReceiptSigner::FreeKey::operator()(evp_pkey_st* key) const { EVP_PKEY_free(key); }

ReceiptSigner ReceiptSigner::FromPem(std::string_view pem) {
    std::unique_ptr<BIO, decltype(&BIO_free)> bio(BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size())), BIO_free);
    // Null covers both a failed BIO and unreadable PEM text, so one check answers for both.
    EVP_PKEY* key = bio ? PEM_read_bio_PrivateKey(bio.get(), nullptr, nullptr, nullptr) : nullptr;
    if (!key) throw std::runtime_error("the store's signing key is not a PEM private key");
    if (EVP_PKEY_get_id(key) != EVP_PKEY_ED25519) {
        // No ReceiptSigner owns the key yet, so it must be freed by hand before the throw.
        EVP_PKEY_free(key);
        throw std::runtime_error("the store's signing key is not an Ed25519 key");
    }
    return ReceiptSigner(key);
}

ReceiptSigner ReceiptSigner::Development() {
    const auto file = app::Assets::Path(app::Config::Get("store.simulated.signing_key_file"));
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read the simulated store's signing key " + file.string());
    std::ostringstream text;
    text << in.rdbuf();
    return FromPem(text.str());
}

ReceiptSigner ReceiptSigner::Generate() {
    EVP_PKEY* key = EVP_PKEY_Q_keygen(nullptr, nullptr, "ED25519");
    if (!key) throw std::runtime_error("could not make an Ed25519 key");
    return ReceiptSigner(key);
}

void ReceiptSigner::Sign(Receipt& receipt) const {
    const std::string payload = receipt.Payload();
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    receipt.signature.assign(Receipt::kSignatureSize, 0);
    // Goes in as the buffer's capacity and comes back as the number of bytes written.
    std::size_t size = receipt.signature.size();
    // Ed25519 does its own hashing, so no digest is named and the whole payload is signed in one
    // call.
    if (!context || EVP_DigestSignInit(context.get(), nullptr, nullptr, nullptr, key_.get()) != 1 ||
        EVP_DigestSign(context.get(), receipt.signature.data(), &size,
                       reinterpret_cast<const unsigned char*>(payload.data()), payload.size()) != 1 ||
        size != Receipt::kSignatureSize)
        throw std::runtime_error("could not sign a receipt");
}

std::string ReceiptSigner::PublicKeyBase64() const {
    // Holds exactly one Ed25519 public key; any other size is an error.
    std::vector<std::uint8_t> raw(32);
    std::size_t size = raw.size();
    if (EVP_PKEY_get_raw_public_key(key_.get(), raw.data(), &size) != 1 || size != raw.size())
        throw std::runtime_error("could not read the store's public key");
    return crypto::Base64::Encode(raw);
}

}  // namespace iap
