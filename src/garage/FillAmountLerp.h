#pragma once
#include "platform/engine/Component.h"

namespace ui {
class Image;
}

// Animates the fill amount of the image on its object towards a target over a fixed time.
class FillAmountLerp : public engine::Component {
public:
    float m_TimeForLerpInSeconds = 0.5f;
    float m_ActualLerpTime = 0.0f;
    float m_FromLerp = 0.0f;
    float m_ToLerp = 1.0f;
    bool lerp = false;
    float lastFrom = 0.0f;

    // Fills from the amount shown now. The elapsed time is kept, so a fill started while one
    // runs ends when the running one would have ended.
    void Fill(float to);
    // Shows `amount` at once and stops a running fill.
    void SetFill(float amount);

    void Update() override;

private:
    ui::Image* image() const;
};
