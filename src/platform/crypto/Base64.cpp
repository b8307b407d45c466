/*
 * Turns bytes into Base64 text and text back into bytes. Encoding maps each three bytes to four
 * characters and pads a shorter tail with '='. Both decoding calls share one private routine that
 * answers with a reason or null; Decode throws that reason, while TryDecode drops it and returns
 * nothing.
 */
#include "platform/crypto/Base64.h"

#include <array>

#include "platform/crypto/CryptoError.h"

namespace crypto {

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::uint8_t kInvalid = 0xFF;

constexpr std::array<std::uint8_t, 256> MakeReverse() {
    std::array<std::uint8_t, 256> table{};
    for (auto& v : table) v = kInvalid;
    // Slots not written here keep kInvalid, which cannot be mistaken for a real value because
    // those stop at 63.
    for (std::uint8_t i = 0; i < 64; ++i) table[static_cast<unsigned char>(kAlphabet[i])] = i;
    return table;
}
constexpr std::array<std::uint8_t, 256> kReverse = MakeReverse();

// Decodes into out; returns nullptr on success or the reason the text was refused.
const char* DecodeInto(std::string_view text, std::vector<std::uint8_t>& out) {
    if (text.size() % 4 != 0) return "Base64 text length is not a multiple of 4";
    std::size_t padding = 0;
    // A non-empty text has at least four characters here, so size() - 2 stays in range. At most
    // two '=' count as padding: in "A===" the second character is still treated as data and is
    // refused.
    if (!text.empty() && text.back() == '=') padding = (text[text.size() - 2] == '=') ? 2 : 1;
    const std::size_t dataChars = text.size() - padding;
    out.clear();
    out.reserve(text.size() / 4 * 3);
    std::uint32_t buffer = 0;
    int bits = 0;
    for (std::size_t i = 0; i < dataChars; ++i) {
        const std::uint8_t v = kReverse[static_cast<unsigned char>(text[i])];
        if (v == kInvalid) {
            return text[i] == '=' ? "Base64 padding '=' appears before the end of the text"
                                  : "Base64 text has a character outside the standard alphabet";
        }
        buffer = (buffer << 6) | v;
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            out.push_back(static_cast<std::uint8_t>(buffer >> bits));
            // Keeps only the bits not yet written out. "QQ==" gives 16, 16: the buffer becomes
            // 1040, byte 65 goes out and the low four bits are 0. "QR==" gives 16, 17: the same
            // byte goes out but a 1 remains, so the text is refused below.
            buffer &= (1u << bits) - 1;
        }
    }
    // Whatever is left over must be zero, or two different texts would decode to the same bytes.
    if (buffer != 0) return "Base64 text is not canonical: the last character carries stray bits";
    return nullptr;
}

}  // namespace

std::string Base64::Encode(std::span<const std::uint8_t> bytes) {
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        const std::uint32_t n = (bytes[i] << 16) | (bytes[i + 1] << 8) | bytes[i + 2];
        out += kAlphabet[(n >> 18) & 63];
        out += kAlphabet[(n >> 12) & 63];
        out += kAlphabet[(n >> 6) & 63];
        out += kAlphabet[n & 63];
    }
    const std::size_t rest = bytes.size() - i;
    // Eight bits fill one character and part of a second, whose low four bits stay zero, as
    // DecodeInto demands.
    if (rest == 1) {
        const std::uint32_t n = bytes[i] << 16;
        out += kAlphabet[(n >> 18) & 63];
        out += kAlphabet[(n >> 12) & 63];
        out += "==";
    } else if (rest == 2) {
        const std::uint32_t n = (bytes[i] << 16) | (bytes[i + 1] << 8);
        out += kAlphabet[(n >> 18) & 63];
        out += kAlphabet[(n >> 12) & 63];
        out += kAlphabet[(n >> 6) & 63];
        out += '=';
    }
    return out;
}

std::string Base64::Encode(std::string_view bytes) {
    return Encode(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
}

std::vector<std::uint8_t> Base64::Decode(std::string_view text) {
    std::vector<std::uint8_t> out;
    if (const char* error = DecodeInto(text, out)) throw CryptoError(error);
    return out;
}

std::optional<std::vector<std::uint8_t>> Base64::TryDecode(std::string_view text) {
    std::vector<std::uint8_t> out;
    // A non-null pointer means refusal; bytes decoded before the bad character are discarded with
    // out.
    if (DecodeInto(text, out)) return std::nullopt;
    return out;
}

}  // namespace crypto
