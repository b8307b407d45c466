#pragma once
#include <string_view>

namespace ui {

// What a text field accepts from the player.
enum class ContentType {
    Standard,       // anything
    Autocorrected,  // anything (the keyboard may correct it)
    IntegerNumber,  // digits, a leading minus
    DecimalNumber,  // digits, a leading minus, one decimal point
    Alphanumeric,   // ASCII letters and digits
    Name,           // letters, spaces, apostrophes, hyphens
    EmailAddress,   // the characters of an address, one @
    Password,       // anything, shown masked
    Pin,            // digits, shown masked
    Custom,         // anything; the game filters it itself
};

// Decides character by character what a player may type into a field of a given content type.
// Control characters are refused everywhere (fields are single-line), and so is U+FFFD, which
// stands for input that was not valid UTF-8.
class CharacterValidator {
public:
    // Whether `c` may follow `soFar` (the accepted text before it).
    static bool Accepts(ContentType type, std::u32string_view soFar, char32_t c);
    // Shown as asterisks.
    static bool IsMasked(ContentType type) { return type == ContentType::Password || type == ContentType::Pin; }
};

}  // namespace ui
