#pragma once
#include <deque>

#include "platform/engine/Prefab.h"
#include "platform/engine/Ref.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

// The skid marks on the road, at most kCapacity of them: a new mark beyond that is the oldest
// one taken up and laid again, so a long drive with many slides keeps its memory flat.
class SkidMarkPool {
public:
    static constexpr size_t kCapacity = 64;

    // A mark from `prefab` at the place given, as a child of `parent`: a new one while the pool
    // has room, else the oldest, cleared and moved.
    static engine::GameObject* Take(const engine::Prefab& prefab, engine::Vector3 position, engine::Quaternion rotation,
                                    engine::Transform* parent);
    static size_t size();

private:
    static std::deque<engine::Ref<engine::GameObject>>& Marks();
};
