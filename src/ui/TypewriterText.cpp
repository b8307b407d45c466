/*
 * Types the label's text out afresh each time the component is enabled. Enabling copies the
 * current text, clears the label and starts a routine that appends one character per step and
 * invokes OnComplete at the end.
 */
#include "ui/TypewriterText.h"

#include "platform/audio/AudioSource.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Text.h"
#include "platform/ui/Utf8Text.h"

void TypewriterText::OnEnable() {
    uiText = GetComponent<ui::Text>();
    if (!uiText) return;
    strs = uiText->text;
    finalStr.clear();
    uiText->text.clear();
    // Ends a run still going, so that two routines do not append to finalStr together.
    StopAllRoutines();
    StartRoutine(Type());
}

engine::Routine TypewriterText::Type() {
    // Characters, not bytes: a name with an accent must not be cut inside a letter.
    const std::u32string characters = ui::Utf8Text::Decode(strs);
    for (size_t i = 0; i < characters.size(); ++i) {
        finalStr += ui::Utf8Text::Encode(std::u32string_view(&characters[i], 1));
        // Positions 0, 2, 4 and so on sound, so five characters give three sounds.
        if (i % 2 == 0 && audioClip) {
            if (engine::Camera* camera = engine::Camera::main())
                audio::AudioSource::PlayClipAtPoint(audioClip, camera->transform()->position());
        }
        if (uiText) uiText->text = finalStr;
        co_await engine::WaitForSeconds(delay);
    }
    OnComplete.Invoke();
}
