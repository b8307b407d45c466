#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace iap {

// The store's record of one purchase, signed by the store. Its text form is
//     BRV1.<Base64 of the payload>.<Base64 of the 64-byte Ed25519 signature>
// and the signed payload is exactly the lines
//     product=<product id>\ntransaction=<transaction id>\npurchased=<ms>\nexpires=<ms>\n
// with times in milliseconds since 1970 (UTC) and expires 0 for anything but a subscription.
// Receipts come from outside the game (the store, its account file), so Parse accepts only the
// canonical form and refuses everything else.
struct Receipt {
    static constexpr std::size_t kMaxTextSize = 2048;
    static constexpr std::size_t kSignatureSize = 64;

    std::string productId;
    std::string transactionId;
    std::int64_t purchasedMs = 0;
    std::int64_t expiresMs = 0;
    std::vector<std::uint8_t> signature;

    std::string Payload() const;
    std::string Encode() const;
    static std::optional<Receipt> Parse(std::string_view text);
};

}  // namespace iap
