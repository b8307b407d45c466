/*
 * Loops the horn clip on the object's own audio source from press to release, adding a source when
 * there is none.
 */
#include "platform/legacy/Horn.h"

#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"

namespace legacy {

void Horn::HornOn() {
    if (!hornClip || sounding()) return;
    auto* source = GetComponent<audio::AudioSource>();
    if (!source) {
        source = gameObject()->AddComponent<audio::AudioSource>();
        source->playOnAwake = false;
    }
    source->effect = true;
    source->clip = hornClip;
    source->loop = true;
    source->Play();
}

void Horn::HornOff() {
    // The source is shared, so it is stopped only while it still holds the horn's clip.
    if (auto* source = GetComponent<audio::AudioSource>(); source && source->clip == hornClip) source->Stop();
}

bool Horn::sounding() const {
    auto* source = GetComponent<audio::AudioSource>();
    return source && source->clip == hornClip && source->isPlaying();
}

}  // namespace legacy
