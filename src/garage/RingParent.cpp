/*
 * Shows one rim out of those below the object and follows RingChanger's picks while enabled. Each
 * pick is also stored under one shared key, which Start and later enabling read back.
 */
#include "garage/RingParent.h"

#include "core/PrefsStore.h"
#include "garage/RingChanger.h"
#include "garage/RingObject.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"

void RingParent::OnEnable() {
    RingChanger::OnRingChange.Subscribe(this, &RingParent::SetRing);
    // A car hidden while another rim was picked catches up when it is shown again.
    if (started_) {
        const int stored = PrefsStore::GetInt(RingChanger::RING_PREFS_KEY, 0);
        if (stored != currentId) SetRing(stored);
    }
}

void RingParent::OnDisable() { RingChanger::OnRingChange.Unsubscribe(this, &RingParent::SetRing); }

// The first OnEnable comes before the rims are gathered, so started_ holds back its catching up
// until this has run.
void RingParent::Start() {
    rings.clear();
    for (RingObject* ring : GetComponentsInChildren<RingObject>(true)) rings.emplace_back(ring);
    const int id = PrefsStore::GetInt(RingChanger::RING_PREFS_KEY, 0);
    currentId = id;
    started_ = true;
    SetRing(id);
}

void RingParent::SetRing(int id) {
    // An id outside the list hides every rim.
    for (size_t i = 0; i < rings.size(); ++i)
        if (rings[i]) rings[i]->gameObject()->SetActive(static_cast<int>(i) == id);
    currentId = id;
    PrefsStore::SetInt(RingChanger::RING_PREFS_KEY, id);
    engine::Debug::Log("Ring id=" + std::to_string(id) + " is activated");
}
