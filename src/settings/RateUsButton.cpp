/*
 * Adds a click action when the component is enabled and removes it when disabled, so that repeated
 * enabling does not pile up actions; a click opens a link built from the application's identifier.
 */
#include "settings/RateUsButton.h"

#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"

std::string RateUsButton::StoreLink() { return "market://details?id=" + engine::Application::identifier(); }

void RateUsButton::OnEnable() {
    auto* button = GetComponent<ui::Button>();
    if (!button) button = gameObject()->AddComponent<ui::Button>();
    // The captured reference is tested at click time, before the component is used.
    engine::Ref<RateUsButton> self = this;
    added_.push_back(button->onClick.AddListener([self] {
        if (self) self->RateUs();
    }));
    if (engine::Application::platform() != engine::RuntimePlatform::Android) engine::Debug::Log(StoreLink());
}

void RateUsButton::OnDisable() {
    if (auto* button = GetComponent<ui::Button>())
        for (auto id : added_) button->onClick.RemoveListener(id);
    added_.clear();
}

void RateUsButton::RateUs() { engine::Application::OpenURL(StoreLink()); }
