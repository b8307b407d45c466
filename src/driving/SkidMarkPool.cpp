#include "driving/SkidMarkPool.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/TrailMesh.h"

std::deque<engine::Ref<engine::GameObject>>& SkidMarkPool::Marks() {
    static std::deque<engine::Ref<engine::GameObject>> marks;
    return marks;
}

size_t SkidMarkPool::size() {
    auto& marks = Marks();
    std::erase_if(marks, [](const engine::Ref<engine::GameObject>& m) { return !m; });
    return marks.size();
}

engine::GameObject* SkidMarkPool::Take(const engine::Prefab& prefab, engine::Vector3 position,
                                       engine::Quaternion rotation, engine::Transform* parent) {
    auto& marks = Marks();
    // Marks go with their scene; the pool forgets them then.
    std::erase_if(marks, [](const engine::Ref<engine::GameObject>& m) { return !m; });
    engine::GameObject* mark = nullptr;
    if (marks.size() >= kCapacity) {
        mark = marks.front().get();
        marks.pop_front();
        mark->transform()->SetParent(parent);
        mark->transform()->SetPositionAndRotation(position, rotation);
        if (auto* trail = mark->GetComponent<render::TrailMesh>()) trail->Clear();
    } else {
        mark = prefab.Instantiate(position, rotation, parent);
    }
    if (mark) marks.emplace_back(mark);
    return mark;
}
