/*
 * Keeps the target's health and mirrors it in the fill of an image; a reset and accepted damage
 * both end in Refresh.
 */
#include "driving/HealthBar.h"

#include "platform/engine/Mathf.h"
#include "platform/ui/Image.h"

void HealthBar::ShowUI() { ShowPanel(true); }

void HealthBar::HideUI() { ShowPanel(false); }

void HealthBar::ResetHealth() {
    Health = kFullHealth;
    Refresh();
}

void HealthBar::Damage(float damage) {
    if (Health <= 0.0f) return;
    // The upper bound matters for negative damage, which raises the health but not past 100.
    Health = engine::Mathf::Clamp(Health - damage, 0.0f, kFullHealth);
    Refresh();
}

void HealthBar::Refresh() {
    if (ui::Image* bar = healthBarImage.get()) bar->SetFillAmount(Health / kFullHealth);
}

void HealthBar::ShowPanel(bool shown) {
    if (engine::GameObject* panel = HealthBarUI.get()) panel->SetActive(shown);
}
