#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace ui {
class Text;
}

// The player's progress in the garage: distance driven, missions reached, cars owned.
class MenuDrivenUI : public engine::Component {
public:
    engine::Ref<ui::Text> KMtext;
    engine::Ref<ui::Text> MissionsText;
    engine::Ref<ui::Text> CarsText;

    // Metres driven over the player's whole career.
    float totalDriven() const;
    // The next mission, counted from 1.
    int CurrentMission() const;
    int UnlockedCars() const;

    void Start() override;
    void OnEnable() override;

private:
    void Show();
    bool started_ = false;
};
