/*
 * Turns receipts into text and back. Encode wraps Payload and the signature in Base64; Parse
 * undoes that step by step and returns empty on a mismatch. Signing and verifying use Payload too,
 * so changing its lines or their order invalidates receipts already issued. Parse checks the form
 * alone and leaves the signature unverified.
 */
#include "platform/iap/Receipt.h"

#include <charconv>

#include "platform/crypto/Base64.h"
#include "platform/iap/ProductCatalog.h"

namespace iap {

namespace {

constexpr std::string_view kPrefix = "BRV1.";

// "name=value\n" at the front of text; the value is taken off and returned.
std::optional<std::string_view> TakeLine(std::string_view& text, std::string_view name) {
    // The first test guarantees that text is at least as long as name, which keeps the second
    // substr from throwing. With the name "product", "product=coins\n" gives "coins".
    if (text.substr(0, name.size()) != name || text.substr(name.size(), 1) != "=") return std::nullopt;
    text.remove_prefix(name.size() + 1);
    const auto end = text.find('\n');
    if (end == std::string_view::npos) return std::nullopt;
    std::string_view value = text.substr(0, end);
    text.remove_prefix(end + 1);
    return value;
}

// A missing line and a bad number both end as empty. Fifteen digits fit into 64 bits; from_chars
// accepts a minus sign, so the negative check is needed, and "12a" fails because end stops before
// the a.
std::optional<std::int64_t> Millis(std::optional<std::string_view> text) {
    if (!text || text->empty() || text->size() > 15) return std::nullopt;  // up to the year 33658
    std::int64_t value = 0;
    auto [end, ec] = std::from_chars(text->data(), text->data() + text->size(), value);
    if (ec != std::errc() || end != text->data() + text->size() || value < 0) return std::nullopt;
    return value;
}

}  // namespace

std::string Receipt::Payload() const {
    return "product=" + productId + "\ntransaction=" + transactionId + "\npurchased=" + std::to_string(purchasedMs) +
           "\nexpires=" + std::to_string(expiresMs) + "\n";
}

std::string Receipt::Encode() const {
    return std::string(kPrefix) + crypto::Base64::Encode(Payload()) + "." + crypto::Base64::Encode(signature);
}

std::optional<Receipt> Receipt::Parse(std::string_view text) {
    if (text.size() > kMaxTextSize || text.substr(0, kPrefix.size()) != kPrefix) return std::nullopt;
    text.remove_prefix(kPrefix.size());
    const auto dot = text.find('.');
    if (dot == std::string_view::npos) return std::nullopt;
    auto payloadBytes = crypto::Base64::TryDecode(text.substr(0, dot));
    auto signature = crypto::Base64::TryDecode(text.substr(dot + 1));
    if (!payloadBytes || !signature || signature->size() != kSignatureSize) return std::nullopt;

    // product and transaction are views into this string, so it must outlive them.
    const std::string payload(payloadBytes->begin(), payloadBytes->end());
    std::string_view rest = payload;
    Receipt receipt;
    auto product = TakeLine(rest, "product");
    auto transaction = TakeLine(rest, "transaction");
    auto purchased = Millis(TakeLine(rest, "purchased"));
    auto expires = Millis(TakeLine(rest, "expires"));
    // Anything after the fourth line makes the receipt invalid.
    if (!product || !transaction || !purchased || !expires || !rest.empty()) return std::nullopt;
    if (!ProductCatalog::IsValidId(*product) || !ProductCatalog::IsValidId(*transaction)) return std::nullopt;
    receipt.productId = *product;
    receipt.transactionId = *transaction;
    receipt.purchasedMs = *purchased;
    receipt.expiresMs = *expires;
    receipt.signature = std::move(*signature);
    // Leading zeros and the like would sign one text and read as another.
    if (receipt.Payload() != payload) return std::nullopt;
    return receipt;
}

}  // namespace iap
