#pragma once
#include <string>
#include <string_view>

namespace text {

// Bytes as %XX (upper-case hexadecimal) unless `keep` says they may stand as they are: URL query
// values, the fields of a session recording.
class PercentEncoding {
public:
    using Keep = bool (*)(unsigned char);
    static std::string Encode(std::string_view text, Keep keep);
};

}  // namespace text
