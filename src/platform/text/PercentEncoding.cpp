/*
 * Encodes byte by byte, so a character of several UTF-8 bytes becomes several %XX groups.
 */
#include "platform/text/PercentEncoding.h"

namespace text {

std::string PercentEncoding::Encode(std::string_view text, Keep keep) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (const char ch : text) {
        // Unsigned, because a negative char would index outside kHex.
        const auto c = static_cast<unsigned char>(ch);
        if (keep(c)) {
            out += ch;
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

}  // namespace text
