#pragma once
#include <vector>

#include "platform/engine/Color.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"

// A button that tints its own image with a colour picked at random from a list.
class RandomColorOnClick : public engine::Component {
public:
    std::vector<engine::Color> Colors;

    void OnEnable() override;
    void OnDisable() override;
    void Change();

private:
    engine::Event<>::ListenerId listener_ = 0;
};
