#include "settings/MusicPlayer.h"

#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"

audio::AudioSource* MusicPlayer::BackgroundMusicPlayer() const { return GetComponent<audio::AudioSource>(); }

bool MusicPlayer::IsSfx() { return Instance()->sfx; }

void MusicPlayer::OnEnable() {
    // A source already on the object is kept, so enabling again does not add a second.
    if (!BackgroundMusicPlayer()) gameObject()->AddComponent<audio::AudioSource>();
}

void MusicPlayer::SetMusic(bool isOn) {
    music = isOn;
    audio::AudioSource* source = BackgroundMusicPlayer();
    if (!source) return;
    if (!isOn) {
        source->Pause();
        return;
    }
    // Switching the music back on carries on where it was paused rather than starting over.
    source->UnPause();
    // UnPause does not start a source that has never played, so the first switch-on needs Play.
    if (!source->isPlaying()) source->Play();
}

// The switch reaches every effect through the listener: clicks, beeps, skids, the horn.
void MusicPlayer::SetSFX(bool isOn) {
    sfx = isOn;
    audio::AudioListener::SetEffectsMuted(!isOn);
}

void MusicPlayer::SetVolumeValue(float vol) {
    volume = vol;
    audio::AudioListener::SetVolume(vol);
}

void MusicPlayer::SetVolume(VolumeTypes type) {
    switch (type) {
        case VolumeTypes::Full: audio::AudioListener::SetVolume(1.0f); break;
        case VolumeTypes::Medium: audio::AudioListener::SetVolume(0.5f); break;
        case VolumeTypes::Low: audio::AudioListener::SetVolume(0.3f); break;
    }
}
