#include <cstddef>
#include <cstdint>
#include <string_view>

#include "scenes/ads/AdsContent.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const scenes::AdsContent content = scenes::AdsContent::Parse(text, "fuzz");
    // A rejected file carries no units at all.
    if (!content.ok() && (!content.banners.empty() || !content.interstitials.empty())) __builtin_trap();
    return 0;
}
