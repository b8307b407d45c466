#pragma once
#include "scenes/garage/StoreControls.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace scenes {

// The purchases in the garage scene. Once per run it makes the purchase controller, the grant
// step and the post-purchase screens on an object of their own that lives for the whole run
// (purchases complete in either scene, and the store's purchase sheet may be up at any time).
// On every visit it makes the store panel, the main menu's store, VIP and ad-removal buttons and
// the VIP pass pages, and hands the post-purchase screens the interface they keep in line with
// the purchase flags.
class StoreBuilder {
public:
    static StoreControls Build(engine::Transform* canvas, engine::GameObject* mainMenu);
};

}  // namespace scenes
