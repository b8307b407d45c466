#pragma once
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

class RingObject;

// The rim variants of a wheel: shows the one picked last, for every car alike.
class RingParent : public engine::Component {
public:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    void SetRing(int id);
    int currentRing() const { return currentId; }

private:
    std::vector<engine::Ref<RingObject>> rings;
    int currentId = 0;
    bool started_ = false;
};
