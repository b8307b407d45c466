// Opening protected strings (ad-unit ids, the feed address) with the game's pass phrase. The input
// is tried as a record itself and, since random text is rarely Base64, as the bytes of one.
#include <span>

#include "FuzzSupport.h"
#include "platform/crypto/Base64.h"
#include "platform/crypto/CryptoError.h"
#include "platform/crypto/SealedText.h"
#include "platform/crypto/Utf8.h"

namespace {

constexpr std::string_view kPassPhrase = "QWER#TYUIOP@ZXCVB$*NMK4829&PLOK";

void TryOpen(std::string_view record) {
    try {
        const std::string text = crypto::SealedText::Open(record, kPassPhrase);
        fuzz::Check(crypto::Utf8::IsValid(text));
    } catch (const crypto::CryptoError&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    TryOpen(fuzz::Text(data, size));
    TryOpen(crypto::Base64::Encode(std::span<const uint8_t>(data, size)));
    return 0;
}
