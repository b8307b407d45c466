#pragma once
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
};
