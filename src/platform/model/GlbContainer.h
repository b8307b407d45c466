#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace model {

// The binary glTF file's frame: a 12-byte header ("glTF", version 2, the file's length), the
// JSON chunk and at most one binary chunk, each with its length and kind, every length checked
// against what the file holds before anything is read through it.
struct GlbContainer {
    std::string_view json;
    std::span<const uint8_t> binary;

    // Nothing, and the reason, when the frame does not hold together.
    static std::optional<GlbContainer> Open(std::span<const uint8_t> bytes, std::string* whyNot);
};

}  // namespace model
