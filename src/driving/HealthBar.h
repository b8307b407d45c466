#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

namespace ui {
class Image;
}

// The chased target's health, 0 to 100, drawn as a filled bar. Every AI car of a chase shares
// the one bar, so their damage adds up.
class HealthBar : public engine::Component {
public:
    static constexpr float kFullHealth = 100.0f;

    engine::Ref<engine::GameObject> HealthBarUI;
    engine::Ref<ui::Image> healthBarImage;
    float Health = kFullHealth;

    void ShowUI();
    void HideUI();
    void ResetHealth();
    // Takes `damage` points off, never below 0; a bar already empty takes no more.
    void Damage(float damage);

private:
    void Refresh();
    void ShowPanel(bool shown);
};
