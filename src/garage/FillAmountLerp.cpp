/*
 * Moves an image's fill in a straight line over several frames: Fill sets the target, Update
 * advances towards it, and SetFill jumps and cancels.
 */
#include "garage/FillAmountLerp.h"

#include <algorithm>

#include "platform/engine/Time.h"
#include "platform/ui/Image.h"

void FillAmountLerp::Fill(float to) {
    m_FromLerp = lastFrom;
    m_ToLerp = to;
    lerp = true;
}

void FillAmountLerp::SetFill(float amount) {
    lerp = false;
    m_ActualLerpTime = 0.0f;
    lastFrom = amount;
    if (ui::Image* bar = image()) bar->SetFillAmount(amount);
}

void FillAmountLerp::Update() {
    if (!lerp) return;
    m_ActualLerpTime += engine::Time::deltaTime();
    // A duration of zero or less goes straight to the target instead of dividing by zero.
    const float t =
        m_TimeForLerpInSeconds > 0.0f ? std::clamp(m_ActualLerpTime / m_TimeForLerpInSeconds, 0.0f, 1.0f) : 1.0f;
    // Halfway through a fill from 0 to 0.6 this gives 0.3.
    const float amount = m_FromLerp + (m_ToLerp - m_FromLerp) * t;
    if (ui::Image* bar = image()) bar->SetFillAmount(amount);
    lastFrom = amount;
    if (m_ActualLerpTime >= m_TimeForLerpInSeconds) {
        lerp = false;
        // Cleared so that the next fill gets the whole duration.
        m_ActualLerpTime = 0.0f;
    }
}

ui::Image* FillAmountLerp::image() const { return GetComponent<ui::Image>(); }
