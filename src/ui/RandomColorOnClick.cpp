#include "ui/RandomColorOnClick.h"

#include <random>

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

void RandomColorOnClick::OnEnable() {
    auto* button = GetComponent<ui::Button>();
    if (!button) button = gameObject()->AddComponent<ui::Button>();
    engine::Ref<RandomColorOnClick> self = this;
    listener_ = button->onClick.AddListener([self] {
        if (self) self->Change();
    });
}

// Each enabling adds the action again, so each disabling takes its own one away: a button
// shown and hidden ten times still changes colour once per click.
void RandomColorOnClick::OnDisable() {
    if (auto* button = GetComponent<ui::Button>()) button->onClick.RemoveListener(listener_);
}

void RandomColorOnClick::Change() {
    if (Colors.empty()) return;
    auto* image = GetComponent<ui::Image>();
    if (!image) return;
    static std::mt19937 random{std::random_device{}()};
    std::uniform_int_distribution<size_t> pick(0, Colors.size() - 1);
    image->color = Colors[pick(random)];
}
