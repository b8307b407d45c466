#pragma once
#include <string_view>

namespace crypto {

// UTF-8 as the standard defines it: no overlong forms, no surrogates, nothing past U+10FFFF.
class Utf8 {
public:
    static bool IsValid(std::string_view bytes);
};

}  // namespace crypto
