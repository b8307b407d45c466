#pragma once
#include "platform/engine/Component.h"
#include "platform/ui/EventHandlers.h"

// The garage's turntable: a horizontal drag turns it, and after the finger lifts it slows down
// to a slow steady turn until it is touched again.
class ObjectDragRotate : public engine::Component,
                         public ui::IBeginDragHandler,
                         public ui::IDragHandler,
                         public ui::IEndDragHandler {
public:
    float rotationSpeed = 0.0f;  // degrees per pixel of horizontal drag
    float rotationDamping = 0.0f;
    float _rotationVelocity = 0.0f;  // degrees per frame
    float MaxVelocity = 5.0f;
    float MinVelocity = 0.3f;

    void OnBeginDrag(ui::PointerEventData& eventData) override;
    void OnDrag(ui::PointerEventData& eventData) override;
    void OnEndDrag(ui::PointerEventData& eventData) override;
    void OnMouseDown() override;
    void Update() override;

    bool dragged() const { return _dragged; }

private:
    void Turn();
    bool _dragged = false;
};
