#pragma once
#include <vector>

#include "platform/engine/Color.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

class ToggleButtonsGroup;

// The frame round the chosen avatar button.
class AvatarBorder : public engine::Component {
public:
    int current = 0;
    engine::Ref<ToggleButtonsGroup> toggleButtonsGroup;
    std::vector<engine::Ref<engine::GameObject>> objects;  // one frame per avatar button
    engine::Color bordersColor = engine::Color::white();

    void OnEnable() override;
    void OnDisable() override;

    void OnChange(int index);
    void ChangeCurrent();
};
