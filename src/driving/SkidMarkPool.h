#pragma once
#include <vector>

#include "platform/engine/Prefab.h"
#include "platform/engine/Ref.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

// The skid marks on the road, at most kCapacity of them: a new mark beyond that is the oldest
// one taken up and laid again, so a long drive with many slides keeps its memory flat. A scene
// can make its marks up front (Prepare), so that laying one while driving builds nothing.
class SkidMarkPool {
public:
    static constexpr size_t kCapacity = 64;

    // Makes marks from `prefab` until laid and prepared ones reach `count` (at most kCapacity),
    // awake but switched off, under one holder object of the active scene.
    static void Prepare(const engine::Prefab& prefab, size_t count = kCapacity);
    // A mark from `prefab` at the place given, as a child of `parent`: a prepared one while any
    // is left, else a new one while the pool has room, else the oldest, cleared and moved.
    static engine::GameObject* Take(const engine::Prefab& prefab, engine::Vector3 position, engine::Quaternion rotation,
                                    engine::Transform* parent);
    // Marks laid (prepared ones not yet used are not counted).
    static size_t size();
    static size_t prepared();

private:
    using Marks = std::vector<engine::Ref<engine::GameObject>>;
    static Marks& Laid();   // oldest first
    static Marks& Spare();  // prepared, not laid yet
    static void ForgetGone();
};
