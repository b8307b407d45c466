#include "settings/ButtonTapSound.h"

#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Transform.h"
#include "platform/input/Input.h"
#include "platform/input/Touch.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"

namespace {

// A press that lands on a button that takes it. Judged by what lies under the press, not by the
// selection: the selection is made by the event system later in the frame, and a press on
// nothing keeps the last one.
bool OnButton(engine::Vector2 at) {
    const std::vector<engine::GameObject*> hits = ui::EventSystem::RaycastAll(at);
    engine::GameObject* target =
        ui::EventSystem::FindHandler(hits.empty() ? nullptr : hits.front(), ui::PointerEventType::PointerClick);
    auto* button = target ? target->GetComponent<ui::Button>() : nullptr;
    return button && button->IsInteractable();
}

bool PressedOnButtonThisFrame() {
    if (input::Input::GetMouseButtonDown(0)) {
        const engine::Vector3 m = input::Input::mousePosition();
        if (OnButton({m.x, m.y})) return true;
    }
    for (int i = 0; i < input::Input::touchCount(); ++i) {
        const input::Touch t = input::Input::GetTouch(i);
        if (t.phase == input::TouchPhase::Began && OnButton(t.position)) return true;
    }
    return false;
}

}  // namespace

void ButtonTapSound::Update() {
    if (PressedOnButtonThisFrame()) PlaySound();
}

void ButtonTapSound::PlaySound() {
    auto* listener = engine::FindObjectOfType<audio::AudioListener>();
    if (!listener || !audioClip) return;
    // The clip plays at the listener's own position, so distance does not weaken it.
    audio::AudioSource::PlayClipAtPoint(audioClip, listener->transform()->position());
}
