/*
 * Converts between UTF-8 bytes and code points in a single pass each way, with U+FFFD standing in
 * for what cannot be represented. Decode steps by the length DecodeOne reports, which is at least
 * 1, so it ends on any input. Malformed bytes do not survive a round trip.
 */
#include "platform/ui/Utf8Text.h"

namespace ui {

namespace {

bool Continuation(unsigned char b) { return (b & 0xC0) == 0x80; }

// Decodes the sequence starting at bytes[i]; sets `length` to the bytes it took (1 for a
// malformed start so decoding resumes at the next byte).
char32_t DecodeOne(std::string_view bytes, size_t i, size_t& length) {
    const unsigned char lead = static_cast<unsigned char>(bytes[i]);
    length = 1;
    if (lead < 0x80) return lead;
    size_t need;
    // min is the smallest code point that needs this many bytes: C0 AF decodes to 0x2F, below
    // 0x80, and is refused as overlong.
    char32_t cp, min;
    if ((lead & 0xE0) == 0xC0) {
        need = 1, cp = lead & 0x1F, min = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        need = 2, cp = lead & 0x0F, min = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        need = 3, cp = lead & 0x07, min = 0x10000;
    } else {
        return Utf8Text::kReplacement;
    }
    // A sequence cut off by the end costs one byte only, so E2 82 alone yields two replacements.
    if (i + need >= bytes.size()) return Utf8Text::kReplacement;
    for (size_t k = 1; k <= need; ++k) {
        unsigned char b = static_cast<unsigned char>(bytes[i + k]);
        if (!Continuation(b)) return Utf8Text::kReplacement;
        // E2 82 AC builds up as 0x2, 0x82, 0x20AC.
        cp = (cp << 6) | (b & 0x3F);
    }
    // Set before the range check, so a complete but forbidden sequence is swallowed whole and
    // gives one replacement.
    length = need + 1;
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return Utf8Text::kReplacement;
    return cp;
}

void Append(std::string& out, char32_t cp) {
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = Utf8Text::kReplacement;
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

}  // namespace

std::u32string Utf8Text::Decode(std::string_view utf8) {
    std::u32string out;
    out.reserve(utf8.size());
    for (size_t i = 0, length = 0; i < utf8.size(); i += length) out.push_back(DecodeOne(utf8, i, length));
    return out;
}

std::string Utf8Text::Encode(std::u32string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char32_t cp : text) Append(out, cp);
    return out;
}

}  // namespace ui
