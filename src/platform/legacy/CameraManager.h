#pragma once
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace legacy {

// The car template's camera switcher: one of its cameras' objects is active at a time; the
// player steps through them (a key or a button) unless a zone has taken the choice away.
class CameraManager : public engine::Component {
public:
    std::vector<engine::Ref<engine::GameObject>> cameras;
    bool canChangeCamera = true;

    int current() const { return current_; }
    // Out of range is ignored.
    void ActivateCamera(int index);
    // The player's request: the next camera, round to the first; ignored while changes are off.
    void NextCamera();

    void Start() override { ActivateCamera(current_); }

private:
    int current_ = 0;
};

}  // namespace legacy
