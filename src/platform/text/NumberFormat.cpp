/*
 * Turns numbers into label text. Compose copies a pattern's literal text and fills its fields,
 * sending a number with a custom pattern to Custom and one without to Plain. Custom reads the
 * digit counts from the pattern, lets RoundDecimal round on decimal text, then trims, pads, groups
 * and adds the sign. No state is kept between calls.
 */
#include "platform/text/NumberFormat.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>

namespace text {

namespace {

// Decimal digits of |value| rounded half away from zero to `decimals` places, as an integer part
// and a fraction part. The exact binary value is expanded first, so 0.25 rounds to 0.3 while
// 0.35 (stored as 0.34999...) rounds to 0.3 as well.
void RoundDecimal(double value, int decimals, std::string& intDigits, std::string& fracDigits) {
    // Worked on in place in local buffers: the expansion is 60-odd characters, and a label that
    // changes every second should cost at most its own text.
    char buf[512];
    // The largest double has 309 integer digits, so with the point and 60 places it still fits the
    // buffer. The sign is dropped here and put back by Custom.
    const int written = std::snprintf(buf, sizeof buf, "%.60f", std::fabs(value));
    const std::string_view s(buf, std::clamp<size_t>(static_cast<size_t>(std::max(written, 0)), 0, sizeof buf - 1));
    const size_t dot = s.find('.');
    const std::string_view ip = s.substr(0, dot);
    const std::string_view fpAll = dot == std::string_view::npos ? std::string_view() : s.substr(dot + 1);
    // The first digit left out decides alone. 2.675 is stored as 2.67499..., so two places give
    // 2.67.
    const bool roundUp = static_cast<int>(fpAll.size()) > decimals && fpAll[static_cast<size_t>(decimals)] >= '5';
    const std::string_view fp = fpAll.substr(0, static_cast<size_t>(decimals));
    // Integer and fraction digits stand together without the point, so a carry runs straight
    // across it. The extra byte is for a carry that adds a digit: 9.96 to one place is "99",
    // becomes "00", then "100", which splits into "10" and "0".
    char all[sizeof buf + 1];
    size_t length = ip.copy(all, ip.size());
    length += fp.copy(all + length, fp.size());
    if (roundUp) {
        int i = static_cast<int>(length) - 1;
        while (i >= 0 && all[i] == '9') all[i--] = '0';
        if (i < 0) {
            std::memmove(all + 1, all, length++);
            all[0] = '1';
        } else {
            all[i]++;
        }
    }
    std::string_view whole(all, length - fp.size());
    // Leading zeros go, so 0.5 has an empty integer part; Custom pads it back if the pattern asks
    // for a digit.
    const size_t nz = whole.find_first_not_of('0');
    whole = nz == std::string_view::npos ? std::string_view() : whole.substr(nz);
    intDigits.assign(whole);
    fracDigits.assign(all + length - fp.size(), fp.size());
}

}  // namespace

std::string NumberFormat::Custom(double value, std::string_view pattern) {
    size_t dot = pattern.find('.');
    std::string_view intPattern = pattern.substr(0, dot);
    std::string_view fracPattern = dot == std::string_view::npos ? std::string_view() : pattern.substr(dot + 1);

    int minIntDigits = 0;
    bool grouping = false;
    bool seenPlaceholder = false;
    for (size_t i = 0; i < intPattern.size(); ++i) {
        char c = intPattern[i];
        if (c == '0' || c == '#') {
            // Once a '0' appears every placeholder to its right is a shown digit.
            if (c == '0' || minIntDigits > 0) minIntDigits++;
            seenPlaceholder = true;
        } else if (c == ',' && seenPlaceholder && intPattern.find_first_of("0#", i + 1) != std::string_view::npos) {
            grouping = true;
        }
    }
    // The last '0' sets how many decimals are always shown, and every placeholder counts towards
    // the rounding: ".0#" rounds to two places and keeps at least one.
    int fracPlaces = 0, minFracDigits = 0;
    for (size_t i = 0; i < fracPattern.size(); ++i) {
        if (fracPattern[i] != '0' && fracPattern[i] != '#') continue;
        fracPlaces++;
        if (fracPattern[i] == '0') minFracDigits = fracPlaces;
    }

    std::string intDigits, fracDigits;
    RoundDecimal(value, fracPlaces, intDigits, fracDigits);
    // Only zeros beyond the required places are trimmed: with "0.0#", 2.5 is rounded to "50" and
    // shown as "2.5", while 2 becomes "2.0".
    while (static_cast<int>(fracDigits.size()) > minFracDigits && !fracDigits.empty() && fracDigits.back() == '0')
        fracDigits.pop_back();
    while (static_cast<int>(intDigits.size()) < minIntDigits) intDigits.insert(intDigits.begin(), '0');
    if (grouping) {
        std::string grouped;
        for (size_t i = 0; i < intDigits.size(); ++i) {
            // A comma goes in where the digits left are a multiple of three: for 1234567 that is
            // before the 2 and the 5. Padding zeros are already in place and are grouped too.
            if (i > 0 && (intDigits.size() - i) % 3 == 0) grouped += ',';
            grouped += intDigits[i];
        }
        intDigits = std::move(grouped);
    }

    std::string out = intDigits;
    if (!fracDigits.empty()) {
        out += '.';
        out += fracDigits;
    }
    // Looks at the rounded text, not the value, so -0.04 with "0.0" gives "0.0" rather than
    // "-0.0".
    bool isZero = out.find_first_of("123456789") == std::string::npos;
    if (value < 0 && !isZero) out.insert(out.begin(), '-');
    return out;
}

std::string NumberFormat::Plain(long long value) { return std::to_string(value); }

std::string NumberFormat::Plain(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    // Seven significant digits, as the runtime writes a float by default.
    char buf[64];
    // Narrowed to float before printing, so digits a float cannot hold are lost. From ten million
    // up the exponent form is used: 10000000 becomes "1E+07".
    std::snprintf(buf, sizeof buf, "%.7g", static_cast<float>(value));
    std::string s = buf;
    // The runtime writes 1e+06 as 1E+06.
    for (char& c : s)
        if (c == 'e') c = 'E';
    return s;
}

std::string NumberFormat::Compose(std::string_view pattern, std::span<const Arg> args) {
    std::string out;
    for (size_t i = 0; i < pattern.size(); ++i) {
        char c = pattern[i];
        // Doubled braces are tested before fields, so "{{0}}" comes out as "{0}" and no argument
        // is read.
        if (c == '{' && i + 1 < pattern.size() && pattern[i + 1] == '{') {
            out += '{';
            ++i;
            continue;
        }
        if (c == '}' && i + 1 < pattern.size() && pattern[i + 1] == '}') {
            out += '}';
            ++i;
            continue;
        }
        if (c != '{') {
            out += c;
            continue;
        }
        size_t close = pattern.find('}', i);
        // A brace that is never closed ends the parsing: the rest of the pattern is copied as it
        // stands.
        if (close == std::string_view::npos) {
            out += pattern.substr(i);
            break;
        }
        std::string_view field = pattern.substr(i + 1, close - i - 1);
        size_t colon = field.find(':');
        // "{0:00}" splits into index "0" and pattern "00". Without a colon, or with nothing after
        // it, the number is written plainly.
        std::string_view indexText = field.substr(0, colon);
        std::string_view custom = colon == std::string_view::npos ? std::string_view() : field.substr(colon + 1);
        size_t index = 0;
        bool valid = !indexText.empty();
        for (char d : indexText) {
            if (d < '0' || d > '9') valid = false;
            // A character that is no digit spoils this sum, but valid is then false and the index
            // is not used.
            index = index * 10 + static_cast<size_t>(d - '0');
        }
        if (!valid || index >= args.size()) {
            out += pattern.substr(i, close - i + 1);  // left as written, visible in the label
        } else {
            const Arg& a = args[index];
            // Text goes in whole; a pattern given for it is ignored.
            if (const auto* s = std::get_if<std::string>(&a)) {
                out += *s;
            } else {
                // Custom works on doubles, so integers beyond 2^53 may lose their last digits
                // there; the plain form below keeps them exact.
                double v = std::holds_alternative<long long>(a) ? static_cast<double>(std::get<long long>(a))
                                                                : std::get<double>(a);
                if (!custom.empty())
                    out += Custom(v, custom);
                else if (std::holds_alternative<long long>(a))
                    out += Plain(std::get<long long>(a));
                else
                    out += Plain(v);
            }
        }
        // Stops on the closing brace; the loop's own step moves past it.
        i = close;
    }
    return out;
}

}  // namespace text
