/*
 * Searches for the canvas afresh on each call, keeping no pointer.
 */
#include "platform/ui/Graphic.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Canvas.h"

namespace ui {

Canvas* Graphic::canvas() const { return GetComponentInParent<Canvas>(); }

}  // namespace ui
