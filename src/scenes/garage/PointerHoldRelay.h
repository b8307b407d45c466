#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/ui/EventHandlers.h"

namespace scenes {

// A screen area that says when a finger or the pointer is held on it and when it lets go (the
// orbit camera drags only while the player holds the empty part of the screen).
class PointerHoldRelay : public engine::Component, public ui::IPointerDownHandler, public ui::IPointerUpHandler {
public:
    engine::Event<bool> onHold;

    void OnPointerDown(ui::PointerEventData&) override { onHold.Invoke(true); }
    void OnPointerUp(ui::PointerEventData&) override { onHold.Invoke(false); }
};

}  // namespace scenes
