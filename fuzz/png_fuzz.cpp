// The PNG loader over skin textures and downloaded house-ad images.
#include <cstdint>
#include <span>

#include "FuzzSupport.h"
#include "platform/render/PngLimits.h"
#include "platform/render/Texture2D.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietLog();
    render::Texture2D texture(2, 3);
    const bool loaded = texture.LoadImage(std::span<const uint8_t>(data, size));
    if (!loaded) fuzz::Check(texture.width() == 2 && texture.height() == 3);
    // The size the budgets of house ads and skins count from the header is the size decoded.
    const auto claimed = render::PngLimits::Claimed(std::span<const uint8_t>(data, size));
    if (loaded)
        fuzz::Check(claimed && claimed->width == static_cast<std::uint32_t>(texture.width()) &&
                    claimed->height == static_cast<std::uint32_t>(texture.height()));
    fuzz::Check(texture.GetPixels32().size() == static_cast<size_t>(texture.width()) * static_cast<size_t>(texture.height()));
    return 0;
}
