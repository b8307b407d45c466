/*
 * Keeps exactly the rim variant with the chosen index active, taking that index from two sources.
 * Garage wheels listen to RingChanger and share the saved ShownRim, while road wheels read their
 * own car's choice once, in Start, and ignore the signal.
 */
#include "garage/RingParent.h"

#include <string>

#include "core/PrefsStore.h"
#include "core/SavedKeys.h"
#include "garage/RingChanger.h"
#include "garage/RingObject.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/legacy/ItemShop.h"

void RingParent::OnEnable() {
    if (carIndex >= 0) return;  // on the road the rim is the car's own, not the last one pressed
    RingChanger::OnRingChange.Subscribe(this, &RingParent::SetRing);
    // A car hidden while another rim was picked catches up when it is shown again.
    if (started_) {
        const int stored = SavedKeys::ShownRim.Read();
        if (stored != currentId) SetRing(stored);
    }
}

void RingParent::OnDisable() {
    if (carIndex < 0) RingChanger::OnRingChange.Unsubscribe(this, &RingParent::SetRing);
}

void RingParent::Start() {
    rings.clear();
    for (RingObject* ring : GetComponentsInChildren<RingObject>(true)) rings.emplace_back(ring);
    started_ = true;
    if (carIndex >= 0) {
        Show(OwnedChoice());
        return;
    }
    const int id = SavedKeys::ShownRim.Read();
    currentId = id;
    SetRing(id);
}

void RingParent::SetRing(int id) {
    Show(id);
    // Road wheels must not write here, or driving would replace the garage's preview.
    if (carIndex < 0) SavedKeys::ShownRim.Write(id);
}

void RingParent::Show(int id) {
    // An id outside the list hides every variant: with 5 rims, id 7 matches none.
    for (size_t i = 0; i < rings.size(); ++i)
        if (rings[i]) rings[i]->gameObject()->SetActive(static_cast<int>(i) == id);
    currentId = id;
    engine::Debug::Log("Ring id=" + std::to_string(id) + " is activated");
}

int RingParent::OwnedChoice() const {
    const std::string car = std::to_string(carIndex);
    const int chosen = PrefsStore::GetInt(legacy::ItemShop::RingIdKey(carIndex), 0);
    if (chosen == 0) return 0;
    // Tested before the purchase key is read, and it also picks the wording of the log below.
    const bool known = chosen > 0 && chosen < static_cast<int>(rings.size());
    if (known && PrefsStore::GetInt(legacy::ItemShop::RingKey(carIndex, chosen), 0) == legacy::ItemShop::kBought)
        return chosen;
    engine::Debug::LogError("Saved rim " + std::to_string(chosen) + " of car " + car +
                            (known ? " is not bought" : " is not one of its rims") + "; the car wears rim 0");
    return 0;
}
