#pragma once
#include "platform/ui/PointerEventData.h"

namespace ui {

// Interfaces a component implements (next to engine::Component) to receive pointer events on
// its object; the event system finds them on the components of the object it delivers to.

class IPointerDownHandler {
public:
    virtual void OnPointerDown(PointerEventData& eventData) = 0;

protected:
    ~IPointerDownHandler() = default;
};

class IPointerUpHandler {
public:
    virtual void OnPointerUp(PointerEventData& eventData) = 0;

protected:
    ~IPointerUpHandler() = default;
};

class IPointerClickHandler {
public:
    virtual void OnPointerClick(PointerEventData& eventData) = 0;

protected:
    ~IPointerClickHandler() = default;
};

class IBeginDragHandler {
public:
    virtual void OnBeginDrag(PointerEventData& eventData) = 0;

protected:
    ~IBeginDragHandler() = default;
};

class IDragHandler {
public:
    virtual void OnDrag(PointerEventData& eventData) = 0;

protected:
    ~IDragHandler() = default;
};

class IEndDragHandler {
public:
    virtual void OnEndDrag(PointerEventData& eventData) = 0;

protected:
    ~IEndDragHandler() = default;
};

}  // namespace ui
