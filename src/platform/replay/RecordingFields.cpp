/*
 * Converts single fields of a recording between values and text. The readers are strict: they
 * accept one spelling per value and return nothing for the rest, so a field that was read would be
 * written back the same. Text and ReadText share one rule for which bytes stand bare, and TypeName
 * and ReadType share one table, which keeps both directions in step.
 */
#include "platform/replay/RecordingFields.h"

#include <charconv>
#include <cmath>

#include "platform/text/PercentEncoding.h"

namespace replay {

namespace {

using Type = input::InputEvent::Type;

// Searched by type when writing and by name when reading, so types and names must each stay
// unique. Changing a name makes recordings that use the old one unreadable.
constexpr struct {
    Type type;
    const char* name;
} kTypes[] = {
    {Type::KeyDown, "key-down"},
    {Type::KeyUp, "key-up"},
    {Type::MouseButtonDown, "mouse-down"},
    {Type::MouseButtonUp, "mouse-up"},
    {Type::PointerMove, "pointer"},
    {Type::Scroll, "scroll"},
    {Type::TouchBegan, "touch-began"},
    {Type::TouchMoved, "touch-moved"},
    {Type::TouchEnded, "touch-ended"},
    {Type::TouchCanceled, "touch-canceled"},
    {Type::Text, "text"},
    {Type::PadAxisMoved, "pad-axis"},
    {Type::PadButtonDown, "pad-down"},
    {Type::PadButtonUp, "pad-up"},
};

// Space is left out because it separates the fields of a line, and '%' because it starts an
// escape.
bool StandsAsItIs(unsigned char c) { return c > ' ' && c <= '~' && c != '%'; }

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;  // lower case is not what the writer writes
}

}  // namespace

// The leading "=" keeps an empty text from becoming an empty field, which the line splitter
// refuses. The text "a b%" becomes "=a%20b%25".
std::string RecordingFields::Text(std::string_view text) {
    return "=" + text::PercentEncoding::Encode(text, StandsAsItIs);
}

std::optional<std::string> RecordingFields::ReadText(std::string_view field) {
    if (field.empty() || field[0] != '=') return std::nullopt;
    std::string out;
    for (std::size_t i = 1; i < field.size(); ++i) {
        const char c = field[i];
        if (c != '%') {
            // A byte the writer would have escaped, standing bare, is a second form of the text.
            if (!StandsAsItIs(static_cast<unsigned char>(c))) return std::nullopt;
            out += c;
            continue;
        }
        // Both digits must lie within the field: in "=%2" the '%' is at 1 and the size is 3, so 1
        // + 2 >= 3 and the field is refused.
        if (i + 2 >= field.size()) return std::nullopt;
        const int hi = HexDigit(field[i + 1]), lo = HexDigit(field[i + 2]);
        if (hi < 0 || lo < 0) return std::nullopt;
        const auto byte = static_cast<unsigned char>(hi * 16 + lo);
        // Only what the writer escapes may be escaped, so a text has one form.
        if (StandsAsItIs(byte)) return std::nullopt;
        out += static_cast<char>(byte);
        i += 2;
    }
    return out;
}

// Hexadecimal digits give a double's bits exactly, without decimal rounding; 0.5 is written
// "1p-1". Even the longest finite double needs far fewer than 64 characters.
std::string RecordingFields::Number(double value) {
    char text[64];
    const auto result = std::to_chars(text, text + sizeof text, value, std::chars_format::hex);
    return std::string(text, result.ptr);
}

std::optional<double> RecordingFields::ReadNumber(std::string_view field) {
    double value = 0;
    const char* end = field.data() + field.size();
    const auto [ptr, ec] = std::from_chars(field.data(), end, value, std::chars_format::hex);
    if (field.empty() || ec != std::errc() || ptr != end || !std::isfinite(value)) return std::nullopt;
    // Writing the value again exposes other spellings: "2p-1" also reads as 1, but 1 is written
    // "1p+0", so it is refused.
    if (Number(value) != field) return std::nullopt;  // one form per number
    return value;
}

std::optional<unsigned long long> RecordingFields::ReadUnsigned(std::string_view field) {
    // The largest 64-bit value, 18446744073709551615, has 20 digits. A 20-digit number above it
    // passes here and is caught by from_chars as out of range.
    if (field.empty() || field.size() > 20 || (field.size() > 1 && field[0] == '0')) return std::nullopt;
    unsigned long long value = 0;
    const char* end = field.data() + field.size();
    const auto [ptr, ec] = std::from_chars(field.data(), end, value);
    if (ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

// Reads an optional minus and then the magnitude through ReadUnsigned, so the rule on leading
// zeros holds for negative numbers too. "-0" is refused because zero is written "0", and the
// magnitude is held to the largest long long before the cast and negation, so neither can
// overflow.
std::optional<long long> RecordingFields::ReadWhole(std::string_view field, long long lo, long long hi) {
    const bool negative = !field.empty() && field[0] == '-';
    const auto magnitude = ReadUnsigned(negative ? field.substr(1) : field);
    if (!magnitude || *magnitude > 9223372036854775807ULL || (negative && *magnitude == 0)) return std::nullopt;
    const long long value = negative ? -static_cast<long long>(*magnitude) : static_cast<long long>(*magnitude);
    if (value < lo || value > hi) return std::nullopt;
    return value;
}

const char* RecordingFields::TypeName(Type type) {
    for (const auto& entry : kTypes)
        if (entry.type == type) return entry.name;
    // ReadType has no entry of this name, so a line written with it does not read back.
    return "unknown";
}

std::optional<Type> RecordingFields::ReadType(std::string_view field) {
    for (const auto& entry : kTypes)
        if (field == entry.name) return entry.type;
    return std::nullopt;
}

}  // namespace replay
