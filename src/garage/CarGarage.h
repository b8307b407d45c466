#pragma once
#include <array>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Signal.h"
#include "platform/legacy/UpgradeShop.h"

class FillAmountLerp;
namespace ui {
class Text;
}

// The stats of the car on display: its name, its class and its five upgrade levels as bars
// that fill one after another.
class CarGarage : public engine::Component {
public:
    // Raised with a car index when that car's levels changed; the display follows it as it
    // follows the garage's car changes.
    engine::Signal<int> OnUpgrade;
    float EffectDelay = 0.1f;
    engine::Ref<ui::Text> nameText;
    engine::Ref<ui::Text> classText;
    engine::Ref<FillAmountLerp> EngineBar, SpeedBar, BrakeBar, NosBar, FuelBar;
    engine::Ref<FillAmountLerp> EngineBar2, SpeedBar2, BrakeBar2, NosBar2, FuelBar2;

    void OnEnable() override;
    void OnDisable() override;

    void OnCarChange(int car);
    // A level as the share of a bar: level 0 shows a tenth, level 9 a full bar.
    // Eleven steps, so that every level of 0..10 shows as its own length and only the last is full.
    static float GetProgress(int value) {
        return static_cast<float>(value + 1) / static_cast<float>(legacy::UpgradeShop::kMaxLevel + 1);
    }

private:
    engine::Routine FillRoutine(int e, int s, int b, int n, int f);
    void ResetAllBars();
    static void FillPair(const engine::Ref<FillAmountLerp>& a, const engine::Ref<FillAmountLerp>& b, int level);

    engine::RoutineHandle fill;
};
