#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace ui {
class Canvas;
}

// Watches the network for the whole run and shows an offline notice while there is none.
class InternetConnectivity : public engine::Component {
public:
    engine::Ref<ui::Canvas> InternetConnectivityCanvas;
    float TimeToRepeat = 2.0f;
    // Check on platforms other than Android too (the desktop build sets it).
    bool WorkInEditor = false;
    bool showLog = false;

    static inline engine::Ref<InternetConnectivity> manager;
    static inline engine::Ref<InternetConnectivity> singleton;

    void Awake() override;

    void UpdateConnectivity();
    bool isNetAvailable() const;
};
