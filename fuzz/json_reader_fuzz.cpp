// The one JSON reader every file goes through: a value within its limits or a ReadError, nothing else.
#include <functional>

#include "FuzzSupport.h"
#include "platform/json/Reader.h"

namespace {

int Depth(const json::Value& v) {
    int deepest = 0;
    if (v.is_structured())
        for (const auto& child : v) deepest = std::max(deepest, Depth(child));
    return v.is_structured() ? deepest + 1 : 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const json::Limits limits{.maxBytes = 1 << 16, .maxDepth = 16};
    try {
        const json::Value value = json::Reader::Parse(fuzz::Text(data, size), "fuzz.json", limits);
        fuzz::Check(Depth(value) <= limits.maxDepth);
        // What it gives is what the text says: writing it out and reading it again changes nothing.
        fuzz::Check(json::Reader::Parse(value.dump(), "again.json", {.maxBytes = 1 << 20, .maxDepth = 16}) == value);
    } catch (const json::ReadError& e) {
        fuzz::Check(e.source() == "fuzz.json");
        fuzz::Check(e.line() == 0 || e.byte() <= size);
    }
    return 0;
}
