#pragma once
#include "driving/HealthBar.h"
#include "platform/ui/Image.h"
#include "support/GameTest.h"

// A health bar wired as the driving scene wires it: a hidden panel and a fill image.
class HealthBarFixture : public GameTest {
protected:
    engine::GameObject* panel = Make("HealthBarUI");
    ui::Image* image = Make("HealthImage")->AddComponent<ui::Image>();
    HealthBar* bar = Make("HealthBar")->AddComponent<HealthBar>();

    void SetUp() override {
        panel->SetActive(false);
        bar->HealthBarUI = panel;
        bar->healthBarImage = image;
    }
};
