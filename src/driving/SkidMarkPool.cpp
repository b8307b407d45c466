/*
 * Keeps skid marks in two shared lists, laid and spare, and hands them out through Take. Prepare
 * fills the spare list, and Take moves marks from there to the laid list before it builds or
 * reuses others. Together the lists hold at most kCapacity marks. The public calls first drop
 * references whose objects are gone, so the counts cover living marks.
 */
#include "driving/SkidMarkPool.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/TrailMesh.h"

SkidMarkPool::Marks& SkidMarkPool::Laid() {
    static Marks marks;
    return marks;
}

SkidMarkPool::Marks& SkidMarkPool::Spare() {
    static Marks marks;
    return marks;
}

// Marks go with their scene; the pool forgets them then.
void SkidMarkPool::ForgetGone() {
    const auto gone = [](const engine::Ref<engine::GameObject>& m) { return !m; };
    std::erase_if(Laid(), gone);
    std::erase_if(Spare(), gone);
}

size_t SkidMarkPool::size() {
    ForgetGone();
    return Laid().size();
}

size_t SkidMarkPool::prepared() {
    ForgetGone();
    return Spare().size();
}

void SkidMarkPool::Prepare(const engine::Prefab& prefab, size_t count) {
    ForgetGone();
    count = std::min(count, kCapacity);
    Laid().reserve(kCapacity);
    // Laid marks count towards the target: with 10 laid, 20 spare and a count of 50, 20 more are
    // made.
    if (Laid().size() + Spare().size() >= count) return;
    engine::GameObject* holder = engine::GameObject::Create("Skid marks");
    while (Laid().size() + Spare().size() < count) {
        engine::GameObject* mark = prefab.Instantiate(holder->transform());
        if (!mark) return;
        // Its mesh and lists made now: inside a scene's build Awake would wait, and then not
        // run at all for a mark switched off, until the mark is laid.
        if (auto* trail = mark->GetComponent<render::TrailMesh>()) trail->Prepare();
        mark->SetActive(false);
        Spare().emplace_back(mark);
    }
}

engine::GameObject* SkidMarkPool::Take(const engine::Prefab& prefab, engine::Vector3 position,
                                       engine::Quaternion rotation, engine::Transform* parent) {
    ForgetGone();
    Marks& laid = Laid();
    Marks& spare = Spare();
    engine::GameObject* mark = nullptr;
    if (!spare.empty()) {
        mark = spare.back().get();
        spare.pop_back();
        // The pose is set after the parent, so the place asked for holds whatever the new parent's
        // own transform is.
        mark->transform()->SetParent(parent);
        mark->transform()->SetPositionAndRotation(position, rotation);
        mark->SetActive(true);
    } else if (laid.size() >= kCapacity) {
        mark = laid.front().get();
        laid.erase(laid.begin());
        mark->transform()->SetParent(parent);
        mark->transform()->SetPositionAndRotation(position, rotation);
        // A reused mark still carries the trail of its last slide, unlike a spare one, which has
        // not been laid yet.
        if (auto* trail = mark->GetComponent<render::TrailMesh>()) trail->Clear();
    } else {
        mark = prefab.Instantiate(position, rotation, parent);
    }
    // Adding at the back keeps the front the oldest, which the reuse branch relies on.
    if (mark) laid.emplace_back(mark);
    return mark;
}
