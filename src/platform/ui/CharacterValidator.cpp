/*
 * Judges one typed character at a time against the text already accepted, keeping no state of its
 * own. Characters refused for every content type are filtered first, then a switch applies the
 * rule of the type.
 */
#include "platform/ui/CharacterValidator.h"

namespace ui {

namespace {

bool IsDigit(char32_t c) { return c >= U'0' && c <= U'9'; }
bool IsAsciiLetter(char32_t c) { return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z'); }
// The second range covers 0x7F to 0x9F, so IsLetter can start at 0xA0 without letting a control
// character in.
bool IsControl(char32_t c) { return c < 0x20 || (c >= 0x7F && c < 0xA0); }
// Beyond ASCII we take any printable character as a letter: names come in every script.
bool IsLetter(char32_t c) { return IsAsciiLetter(c) || c >= 0xA0; }
bool Has(std::u32string_view s, char32_t c) { return s.find(c) != std::u32string_view::npos; }

bool EmailCharacter(char32_t c) {
    static constexpr std::u32string_view kPunctuation = U"!#$%&'*+-/=?^_`{|}~.";
    return IsAsciiLetter(c) || IsDigit(c) || Has(kPunctuation, c);
}

}  // namespace

bool CharacterValidator::Accepts(ContentType type, std::u32string_view soFar, char32_t c) {
    // U+FFFD stands for bytes that were not text at all.
    if (IsControl(c) || c == 0xFFFD) return false;
    switch (type) {
        case ContentType::IntegerNumber: return IsDigit(c) || (c == U'-' && soFar.empty());
        case ContentType::DecimalNumber:
            // Only the prefix is checked, not the whole number: after "1.5" a second point is
            // refused, while "-." passes as the start of "-.5".
            return IsDigit(c) || (c == U'-' && soFar.empty()) || (c == U'.' && !Has(soFar, U'.'));
        case ContentType::Alphanumeric: return IsAsciiLetter(c) || IsDigit(c);
        case ContentType::Name: return IsLetter(c) || c == U' ' || c == U'\'' || c == U'-';
        case ContentType::EmailAddress: return EmailCharacter(c) || (c == U'@' && !Has(soFar, U'@'));
        case ContentType::Pin: return IsDigit(c);
        case ContentType::Standard:
        case ContentType::Autocorrected:
        case ContentType::Password:
        case ContentType::Custom: return true;
    }
    // Reached only by a value that is none of the enumerators, which accepts nothing.
    return false;
}

}  // namespace ui
