#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/Vector2.h"

namespace ui {

// Fits a screen-space root canvas to any screen: its interface is laid out in pixels of a
// reference screen, and the canvas is that many units of the reference's kind however big the
// real screen is. The scale follows whichever of the screen's width and height is the shorter
// for its aspect, so the whole reference area always shows: a wider screen (21:9) gives the
// canvas extra width, a squarer one (4:3) extra height, and elements anchored to an edge or a
// corner of the canvas stay there while those anchored in the middle keep to the middle.
class CanvasScaler : public engine::Component {
public:
    engine::Vector2 referenceResolution{1280.0f, 720.0f};

    // Screen pixels per canvas unit on a screen of `screen` pixels (1 for a degenerate size).
    float ScaleFor(engine::Vector2 screen) const;
};

}  // namespace ui
