#pragma once
#include <string>
#include <string_view>

namespace ui {

// Text fields count and filter characters, not bytes: UTF-8 to code points and back.
class Utf8Text {
public:
    static constexpr char32_t kReplacement = 0xFFFD;
    // Malformed input (stray or missing continuation bytes, overlong forms, surrogates) turns
    // into U+FFFD, one per byte that cannot start a character.
    static std::u32string Decode(std::string_view utf8);
    static std::string Encode(std::u32string_view text);
};

}  // namespace ui
