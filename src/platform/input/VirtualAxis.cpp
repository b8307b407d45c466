/*
 * Eases key axes over time and passes pointer and wheel movement straight through, scaled.
 */
#include "platform/input/VirtualAxis.h"

#include <cmath>

#include "platform/engine/Mathf.h"

namespace input {

void VirtualAxis::Update(float input, float deltaTime) {
    if (settings_.source != Source::Keys) {
        raw_ = value_ = input * settings_.sensitivity;
        return;
    }
    raw_ = input;
    if (input == 0.0f) {
        value_ = engine::Mathf::MoveTowards(value_, 0.0f, settings_.gravity * deltaTime);
        return;
    }
    // With snap, going from 0.8 to input -1 restarts at 0, so the step below already moves the
    // value negative.
    if (settings_.snap && value_ != 0.0f && (value_ > 0.0f) != (input > 0.0f)) value_ = 0.0f;
    value_ = engine::Mathf::MoveTowards(value_, input, settings_.sensitivity * deltaTime);
}

float VirtualAxis::value() const { return std::fabs(value_) < settings_.dead ? 0.0f : value_; }

}  // namespace input
