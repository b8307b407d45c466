#include "ui/RandomColorOnClick.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/rng/Streams.h"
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
    image->color = Colors[rng::Streams::Named("random colour").Range(0, static_cast<int>(Colors.size()) - 1)];
}
