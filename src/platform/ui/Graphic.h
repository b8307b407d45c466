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
    // Takes part in pointer hit tests.
    bool raycastTarget = true;

    // The nearest canvas on this object or a parent; nullptr when it sits on none.
    Canvas* canvas() const;
};

}  // namespace ui
