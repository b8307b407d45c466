#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Signal.h"

namespace legacy {
class ItemShop;
}

// The rim buttons: a bought rim (or rim 0) is chosen for the shop's car at once, a locked one
// opens the shop's purchase window; either way the cars show the rim picked (SavedKeys::ShownRim).
class RingChanger : public engine::Component {
public:
    // Raised with the rim index on every pick.
    static inline engine::Signal<int> OnRingChange;

    engine::Ref<legacy::ItemShop> tShop;

    void Start() override;

    void UpdateLocks();
    void SelectRing(int id);
    void SetRing(int index) { SelectRing(index); }
};
