#pragma once
#include <vector>

#include "platform/engine/Color.h"
#include "platform/engine/Component.h"

// The template garage's colour picker: stores the pick for the car the car selector names and
// paints the car on show with it.
class ColorPicker : public engine::Component {
public:
    std::vector<engine::Color> Colors;

    void SetColor(int id);
};
