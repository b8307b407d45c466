#pragma once
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

// Shows `backdrop` (a full-screen cover made just before the dialog it sits on, so drawn just
// under it) while the dialog shows: what lies under the dialog is dimmed and cannot be pressed
// until it closes. The cover is not moved about: reordering siblings while the engine is still
// enabling them is not safe.
class ModalBackdrop : public engine::Component {
public:
    engine::Ref<engine::GameObject> backdrop;

    void OnEnable() override;
    void OnDisable() override;

    // How many modal dialogs show now, in any scene: controls outside their canvas (the frame's
    // SETTINGS) wait for them, so only one dialog is open at a time.
    static int OpenCount();

private:
    // Handles, so a dialog gone with its engine (a test's) is never counted.
    static inline std::vector<engine::Ref<ModalBackdrop>> open_;
};
