#pragma once
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

class RingObject;

// The rim variants of a wheel. In the garage it shows the one picked last, for every car alike,
// bought or not (a preview). On the road (`carIndex` set) it shows the rim the player owns and
// chose for that car, "⟨car⟩RingID", so a rim only previewed never goes out driving.
class RingParent : public engine::Component {
public:
    // The car on the road whose own rim this wheel wears; -1 in the garage.
    int carIndex = -1;

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    void SetRing(int id);
    int currentRing() const { return currentId; }

private:
    void Show(int id);
    // The car's chosen rim when it is rim 0 or bought and one of the variants, else rim 0, logged.
    int OwnedChoice() const;

    std::vector<engine::Ref<RingObject>> rings;
    int currentId = 0;
    bool started_ = false;
};
