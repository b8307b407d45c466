#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

// Blinks a group of indicator lights for as long as the scene runs: `delay` seconds off, then
// `delay` seconds on, on game time (so a paused game holds them).
class IndicatorsController : public engine::Component {
public:
    float delay = 1.0f;
    engine::Ref<engine::GameObject> indicatorParent;

    void Start() override;

private:
    engine::Routine Blink();
    void ShowIndicators(bool shown);
};
