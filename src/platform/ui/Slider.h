#pragma once
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Vector2.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"

namespace ui {

// A value between minValue and maxValue that the player drags. The value always lies within
// the bounds (whichever way round they are given) and, with wholeNumbers, is a whole number.
// A press or a drag sets the value from where the pointer is along the slider's rectangle,
// left to right.
class Slider : public Selectable, public IDragHandler {
public:
    // Shown for the value: the fill spans from the left to the value, the handle sits at it
    // (either may be unset).
    engine::Ref<RectTransform> fillRect;
    engine::Ref<RectTransform> handleRect;

    // Raised with the new value whenever it changes, except through SetValueWithoutNotify.
    engine::Event<float> onValueChanged;

    float value() const { return value_; }
    // Clamped (and rounded, halves to even, with wholeNumbers). NaN is ignored.
    void SetValue(float value) { Set(value, true); }
    void SetValueWithoutNotify(float value) { Set(value, false); }

    // Changing the bounds or wholeNumbers brings the value back within them, notifying if it
    // moves.
    float minValue() const { return minValue_; }
    void SetMinValue(float v);
    float maxValue() const { return maxValue_; }
    void SetMaxValue(float v);
    bool wholeNumbers() const { return wholeNumbers_; }
    void SetWholeNumbers(bool whole);

    // The value as a fraction of the way from minValue to maxValue (0 when they are equal).
    float normalizedValue() const;
    void SetNormalizedValue(float fraction);

    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    // Puts the fill and the handle where the value is; runs by itself on every change.
    void UpdateVisuals();

private:
    void SetFromPointer(engine::Vector2 screenPoint);
    void Set(float value, bool notify);
    float Constrain(float value) const;
    float minValue_ = 0.0f;
    float maxValue_ = 1.0f;
    bool wholeNumbers_ = false;
    float value_ = 0.0f;
};

}  // namespace ui
