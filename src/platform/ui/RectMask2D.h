#pragma once
#include "platform/engine/Component.h"
#include "platform/render/Rect.h"

namespace engine {
class GameObject;
}

namespace ui {

// Clips everything below its element to the element's rectangle: what lies outside is neither
// drawn nor hit by the pointer (the viewport of a scroll view).
class RectMask2D : public engine::Component {
public:
    // The intersection of the rectangles of the enabled masks on `object`'s parents and on the
    // object itself, in screen pixels; false when no mask governs it.
    static bool ClipRectOf(const engine::GameObject* object, render::Rect& clip);
};

}  // namespace ui
