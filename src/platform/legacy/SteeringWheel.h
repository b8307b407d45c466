#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/Vector2.h"
#include "platform/ui/EventHandlers.h"

namespace legacy {

// The car template's on-screen steering wheel: the player grabs it and turns it up to
// `maximumSteeringAngle` either way; let go, it turns back to the middle. Its value is the turn
// as a fraction, −1 (full left) to 1 (full right).
class SteeringWheel : public engine::Component,
                      public ui::IPointerDownHandler,
                      public ui::IDragHandler,
                      public ui::IPointerUpHandler {
public:
    float maximumSteeringAngle = 200.0f;  // degrees
    float wheelReleasedSpeed = 350.0f;    // degrees per second back to the middle

    float GetClampedValue() const;
    float angle() const { return angle_; }
    bool held() const { return held_; }
    // Works out where the wheel is on the screen again (after a resolution change).
    void RecalculateScreenRect();
    engine::Vector2 centre() const { return centre_; }

    void Start() override { RecalculateScreenRect(); }
    void Update() override;
    void OnPointerDown(ui::PointerEventData& eventData) override;
    void OnDrag(ui::PointerEventData& eventData) override;
    void OnPointerUp(ui::PointerEventData& eventData) override;

private:
    float PointerAngle(engine::Vector2 position) const;

    float angle_ = 0.0f;
    float grabAngle_ = 0.0f;  // where the pointer was, as an angle round the centre
    bool held_ = false;
    engine::Vector2 centre_;
};

}  // namespace legacy
