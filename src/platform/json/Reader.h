#pragma once
#include <cstddef>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string_view>

#include "platform/json/ReadError.h"

namespace json {

using Value = nlohmann::json;

// Bounds on what a file may ask of the reader. Our own files are a few kilobytes and a handful
// of levels deep; the bounds are far above that and far below what would hurt.
struct Limits {
    std::size_t maxBytes = 4 * 1024 * 1024;
    int maxDepth = 64;
};

// The one way the game and the tool read JSON. Whatever a text holds, it either gives a value
// or throws ReadError naming the source and the line and column of the fault: bad syntax, a
// number out of range, invalid UTF-8, nesting deeper than the limit, a text over the size limit.
// The tree it gives is never deeper than maxDepth, so code that walks it recursively is safe.
class Reader {
public:
    static Value Parse(std::string_view text, std::string_view source, const Limits& limits = {});
    // A file that is missing, unreadable or too large is a ReadError too, named by its path.
    static Value ReadFile(const std::filesystem::path& file, const Limits& limits = {});
};

}  // namespace json
