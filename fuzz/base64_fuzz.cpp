// Base64 decoding of protected strings and identifiers: strict both ways.
#include <algorithm>
#include <span>

#include "FuzzSupport.h"
#include "platform/crypto/Base64.h"
#include "platform/crypto/CryptoError.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using crypto::Base64;
    const std::string_view text = fuzz::Text(data, size);
    const auto decoded = Base64::TryDecode(text);
    // Only the canonical encoding is accepted, so whatever decodes encodes back to itself.
    if (decoded) fuzz::Check(Base64::Encode(*decoded) == text);
    bool threw = false;
    try {
        fuzz::Check(Base64::Decode(text) == decoded);
    } catch (const crypto::CryptoError&) {
        threw = true;
    }
    fuzz::Check(threw == !decoded.has_value());
    // And any bytes survive a round trip.
    const auto back = Base64::TryDecode(Base64::Encode(std::span<const uint8_t>(data, size)));
    fuzz::Check(back && std::ranges::equal(*back, std::span<const uint8_t>(data, size)));
    return 0;
}
