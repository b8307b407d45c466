#pragma once
#include "platform/engine/Vector2.h"

class NewA;
namespace engine {
class Transform;
}

namespace scenes {

// House-ad presenters as the scenes place them. Their images stay hidden until the feed has
// records of their kind, so a run without a feed shows nothing in their place.
class HouseAdPresenters {
public:
    // A 250 × 350 banner drawn `height` pixels high, with `slots` smaller slots in a row under it.
    static NewA* Banner(engine::Transform* parent, engine::Vector2 anchor, engine::Vector2 offset, float height,
                        int slots);
    // A square icon, `side` pixels.
    static NewA* Icon(engine::Transform* parent, engine::Vector2 anchor, engine::Vector2 offset, float side);
};

}  // namespace scenes
