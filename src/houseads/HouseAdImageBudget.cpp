#include "houseads/HouseAdImageBudget.h"

#include "platform/app/NumberSetting.h"
#include "platform/render/PngLimits.h"

HouseAdImageBudget HouseAdImageBudget::FromSettings() {
    return {app::NumberSetting::PositiveWhole("houseads.max_image_side", kDefaultMaxSide),
            app::NumberSetting::PositiveWhole("houseads.max_decoded_bytes", kDefaultMaxDecodedBytes)};
}

HouseAdImageBudget::HouseAdImageBudget(std::uint64_t maxSide, std::uint64_t maxDecodedBytes)
    : maxSide_(maxSide), left_(maxDecodedBytes) {}

std::optional<std::string> HouseAdImageBudget::Admit(std::span<const std::uint8_t> png) {
    const auto size = render::PngLimits::Claimed(png);
    if (!size) return std::nullopt;
    const std::string side = std::to_string(size->width) + "x" + std::to_string(size->height);
    if (size->width > maxSide_ || size->height > maxSide_)
        return "its image of " + side + " is larger than " + std::to_string(maxSide_) +
               " on a side (setting houseads.max_image_side)";
    if (size->DecodedBytes() > left_)
        return "its image of " + side + " would take the feed's images past " +
               "the decoded size they may have (setting houseads.max_decoded_bytes)";
    left_ -= size->DecodedBytes();
    return std::nullopt;
}
