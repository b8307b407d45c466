// Stored reward stamps are read back with CalendarClock::Parse; whatever is stored there must
// parse or be refused, and what parses must write back as the same text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/engine/CalendarClock.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (auto parsed = engine::CalendarClock::Parse(text))
        if (engine::CalendarClock::Format(*parsed) != text) std::abort();
    return 0;
}
