#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"

namespace ui {
class Button;
}

// A store panel whose product buttons each buy one product.
class StoreController : public engine::Component {
public:
    struct StoreObject {
        std::string ProductID;
        engine::Ref<ui::Button> ProductButton;

        void Purchase();
    };

    std::vector<StoreObject> ProductsList;

    void OnEnable() override;
    void OnDisable() override;

private:
    // The listener added to each entry's button while enabled, so that exactly it is removed.
    std::vector<std::optional<engine::Event<>::ListenerId>> listeners_;
};
