#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/iap/Receipt.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (auto receipt = iap::Receipt::Parse(text)) {
        // What reads back must encode to the very text it came from.
        if (receipt->Encode() != text) __builtin_trap();
    }
    return 0;
}
