#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "platform/input/InputEvent.h"

namespace replay {

// How the fields of a recording's lines are written, shared by its writer and its reader so
// the two cannot drift apart. Numbers are exact: floating-point ones in hexadecimal.
class RecordingFields {
public:
    // A text as one field: "=" then its bytes, every byte outside '!'..'~' and '%' as %XX.
    static std::string Text(std::string_view text);
    static std::optional<std::string> ReadText(std::string_view field);

    static std::string Number(double value);
    // Finite numbers only.
    static std::optional<double> ReadNumber(std::string_view field);
    // A whole number from lo to hi, in decimal without sign or leading zeros ("0" alone).
    static std::optional<long long> ReadWhole(std::string_view field, long long lo, long long hi);
    static std::optional<unsigned long long> ReadUnsigned(std::string_view field);

    static const char* TypeName(input::InputEvent::Type type);
    static std::optional<input::InputEvent::Type> ReadType(std::string_view field);
};

}  // namespace replay
