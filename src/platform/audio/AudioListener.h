#pragma once
#include "platform/engine/Component.h"

namespace audio {

// The ears of the scene, usually on the main camera. The overall volume and the pause switch
// are class-wide; they belong to the running engine and start afresh with it.
class AudioListener : public engine::Component {
public:
    // Overall volume, 0..1; it scales every sound, also those already playing.
    static float volume();
    static void SetVolume(float volume);
    // While paused no sound advances, except on sources that ignore the listener's pause.
    static bool pause();
    static void SetPause(bool paused);
    // The player's switch for sound effects: while muted, every effect (a one-shot, or a source
    // marked `effect`) plays silently; music and ambience keep their own switches.
    static bool effectsMuted();
    static void SetEffectsMuted(bool muted);

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace audio
