/*
 * Keeps a value within its bounds and maps it to and from a horizontal position. Changes from
 * callers, the pointer or a moved bound all pass through Set, which constrains the value, stops if
 * nothing changed, moves the visuals and then notifies.
 */
#include "platform/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Mathf.h"
#include "platform/ui/RectTransform.h"

namespace ui {

using engine::Mathf;

float Slider::Constrain(float v) const {
    float lo = std::min(minValue_, maxValue_), hi = std::max(minValue_, maxValue_);
    v = Mathf::Clamp(v, lo, hi);
    if (!wholeNumbers_) return v;
    // Rounding must not step outside fractional bounds, unless no whole number lies within.
    float wholeLo = std::ceil(lo), wholeHi = std::floor(hi);
    // Bounds 0.4 and 2.7 admit 1 and 2, so 2.7 rounds to 3 and is brought back to 2.
    return wholeLo <= wholeHi ? Mathf::Clamp(Mathf::Round(v), wholeLo, wholeHi) : Mathf::Round(v);
}

void Slider::Set(float v, bool notify) {
    if (std::isnan(v)) return;
    float next = Constrain(v);
    if (next == value_) return;
    value_ = next;
    // The value and visuals are updated before listeners run, so a listener sees the new state,
    // and one that sets the same value again stops at the test above.
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(value_);
}

void Slider::SetMinValue(float v) {
    if (std::isnan(v)) return;
    minValue_ = v;
    Set(value_, true);
}

void Slider::SetMaxValue(float v) {
    if (std::isnan(v)) return;
    maxValue_ = v;
    Set(value_, true);
}

void Slider::SetWholeNumbers(bool whole) {
    wholeNumbers_ = whole;
    Set(value_, true);
}

float Slider::normalizedValue() const {
    if (Mathf::Approximately(minValue_, maxValue_)) return 0.0f;
    // Reversed bounds work too, as both differences change sign: from 10 to 0, a value of 7.5
    // gives -2.5 / -10 = 0.25.
    return (value_ - minValue_) / (maxValue_ - minValue_);
}

void Slider::SetNormalizedValue(float fraction) {
    if (std::isnan(fraction)) return;
    SetValue(minValue_ + (maxValue_ - minValue_) * Mathf::Clamp01(fraction));
}

void Slider::OnPointerDown(PointerEventData& eventData) {
    // The base runs first, so the control is already held and selected when a value listener is
    // called.
    Selectable::OnPointerDown(eventData);
    if (eventData.button == PointerButton::Left && CanBePressed()) SetFromPointer(eventData.position);
}

void Slider::OnDrag(PointerEventData& eventData) {
    if (eventData.button == PointerButton::Left && CanBePressed()) SetFromPointer(eventData.position);
}

void Slider::SetFromPointer(engine::Vector2 screenPoint) {
    const RectTransform* rt = GetComponent<RectTransform>();
    if (!rt) return;
    const render::Rect r = rt->screenRect();
    if (r.width <= 0.0f) return;
    // In a rectangle starting at 100 and 200 wide, a pointer at 150 gives 0.25. Points beyond
    // either end are clamped, so dragging past the edge holds the bound.
    SetNormalizedValue((screenPoint.x - r.x) / r.width);
}

void Slider::UpdateVisuals() {
    const float t = Mathf::Clamp01(normalizedValue());
    if (RectTransform* fill = fillRect.get()) {
        fill->anchorMin = {0.0f, 0.0f};
        fill->anchorMax = {t, 1.0f};
        fill->anchoredPosition = {0.0f, 0.0f};
        fill->sizeDelta = {0.0f, 0.0f};
    }
    if (RectTransform* handle = handleRect.get()) {
        handle->anchorMin = {t, 0.0f};
        handle->anchorMax = {t, 1.0f};
        handle->anchoredPosition = {0.0f, 0.0f};
        // Only the height is reset: both anchors share one x, so sizeDelta.x is the handle's own
        // width and must survive.
        handle->sizeDelta.y = 0.0f;
    }
}

}  // namespace ui
