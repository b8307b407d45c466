/*
 * Forwards the class-wide sound switches to AudioSystem, storing none of them itself, and keeps
 * the component registered there between OnEnable and OnDisable.
 */
#include "platform/audio/AudioListener.h"

#include "platform/audio/AudioSystem.h"

namespace audio {

float AudioListener::volume() { return AudioSystem::Get().listenerVolume(); }
void AudioListener::SetVolume(float volume) { AudioSystem::Get().SetListenerVolume(volume); }
bool AudioListener::pause() { return AudioSystem::Get().listenerPaused(); }
void AudioListener::SetPause(bool paused) { AudioSystem::Get().SetListenerPaused(paused); }
bool AudioListener::effectsMuted() { return AudioSystem::Get().effectsMuted(); }
void AudioListener::SetEffectsMuted(bool muted) { AudioSystem::Get().SetEffectsMuted(muted); }

void AudioListener::OnEnable() { AudioSystem::Get().AddListener(this); }
void AudioListener::OnDisable() {
    // Find can return null, and then there is nothing to unregister from; OnEnable uses Get
    // because it needs a system.
    if (AudioSystem* system = AudioSystem::Find()) system->RemoveListener(this);
}

}  // namespace audio
