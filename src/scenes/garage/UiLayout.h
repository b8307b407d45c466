#pragma once
#include "platform/engine/Vector2.h"

namespace engine {
class Component;
}

namespace scenes {

// Where the garage builders put their interface elements, in reference pixels of a
// 1280 × 720 screen.
class UiLayout {
public:
    // Anchors the element's centre at a fraction of its parent (0, 0 bottom left) and places
    // it `offset` pixels from there, `size` pixels big.
    static void Place(engine::Component* element, engine::Vector2 anchor, engine::Vector2 offset, engine::Vector2 size);
    // Covers the whole parent.
    static void Fill(engine::Component* element);
};

}  // namespace scenes
