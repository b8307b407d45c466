/*
 * Polls for a new press each frame and plays the click when the event system's selected object is
 * a button.
 */
#include "settings/ButtonTapSound.h"

#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Transform.h"
#include "platform/input/Input.h"
#include "platform/input/Touch.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"

namespace {

// Two fingers landing in the same frame still count as one press, so they give one click.
bool PressedThisFrame() {
    if (input::Input::GetMouseButtonDown(0)) return true;
    for (int i = 0; i < input::Input::touchCount(); ++i)
        if (input::Input::GetTouch(i).phase == input::TouchPhase::Began) return true;
    return false;
}

}  // namespace

void ButtonTapSound::Update() {
    if (!PressedThisFrame()) return;
    ui::EventSystem* events = ui::EventSystem::current();
    engine::GameObject* selected = events ? events->currentSelectedGameObject() : nullptr;
    if (selected && selected->GetComponent<ui::Button>()) PlaySound();
}

void ButtonTapSound::PlaySound() {
    auto* listener = engine::FindObjectOfType<audio::AudioListener>();
    if (!listener || !audioClip) return;
    // The clip plays at the listener's own position, so distance does not weaken it.
    audio::AudioSource::PlayClipAtPoint(audioClip, listener->transform()->position());
}
