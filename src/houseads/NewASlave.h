#pragma once
#include <optional>

#include "houseads/NewAd.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace ui {
class Image;
}

// A secondary image slot of a banner presenter; a tap opens the store page of the ad it shows.
class NewASlave : public engine::Component {
public:
    engine::Ref<ui::Image> image;
    std::optional<NewAd::AdObject> adObject;

    void SetAd(const NewAd::AdObject& record);
    void OnClickListener();
};
