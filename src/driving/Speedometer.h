#pragma once
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace ui {
class Text;
}

// The driving screen's speed readout: the active player vehicle's speed over ground in whole
// km/h ("87 KM/H"), read every frame; with no player car yet it reads 0. The label is written
// only when the whole number changes, so a steady speed costs a comparison a frame.
class Speedometer : public engine::Component {
public:
    engine::Ref<ui::Text> speedText;

    // "87 KM/H".
    static std::string Format(int kmh);
    // The whole number the readout shows for `kmh`: the nearest one, at most 999; 0 for NaN or
    // infinity, which only a broken simulation step gives.
    static int Shown(float kmh);

    void OnEnable() override;
    void Update() override;

private:
    int shown_ = -1;  // the number last written to the label; -1 until the first write
};
