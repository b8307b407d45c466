#pragma once
#include "platform/engine/Color.h"
#include "platform/engine/Component.h"

namespace ui {

class Canvas;

// Something the interface draws: a tinted picture or a label. Whether it shows is the
// component's enabled flag together with its object's activity.
class Graphic : public engine::Component {
public:
    engine::Color color = engine::Color::white();
    // Multiplies the colour when drawn: the tint of the control's state (held down, locked...)
    // that a Selectable sets, so content's own colour stays as content set it.
    engine::Color tint = engine::Color::white();
    // Takes part in pointer hit tests.
    bool raycastTarget = true;

    // The nearest canvas on this object or a parent; nullptr when it sits on none.
    Canvas* canvas() const;
};

}  // namespace ui
