/*
 * Tracks the playback of one main voice and a list of one-shot voices as states and positions in
 * seconds. Play and PlayOneShot pass CanPlay, then Begin marks the voice as playing, hands the
 * source to AudioSystem and logs the volume of that moment. Advance then moves the voices on by
 * elapsed time and tells whether the source is still busy.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSystem.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Mathf.h"
#include "platform/engine/Time.h"

namespace audio {

namespace {
constexpr float kMaxPitch = 3.0f;
// A clip counts as finished this close to its end, so float time steps never leave it hanging.
constexpr double kEndSlack = 1e-6;
}  // namespace

void AudioSource::Play() {
    if (!clip || !CanPlay("Play")) return;
    // A stopped source starts where SetTime left it: after SetTime(2) a 5 second clip begins at 2.
    // Calling Play on a playing or paused source restarts it from 0, and so does a clip that
    // differs from the voice's own.
    double from = main_.state == State::Stopped ? std::min<double>(main_.position, clip->length()) : 0.0;
    if (main_.clip != clip) from = 0.0;
    main_.position = from;
    Begin(main_, clip, 1.0f, temporary_ ? PlayKind::AtPoint : PlayKind::Play);
}

void AudioSource::Pause() {
    if (main_.state == State::Playing) main_.state = State::Paused;
    for (Voice& v : oneShots_)
        if (v.state == State::Playing) v.state = State::Paused;
}

void AudioSource::UnPause() {
    if (main_.state == State::Paused) main_.state = State::Playing;
    for (Voice& v : oneShots_)
        if (v.state == State::Paused) v.state = State::Playing;
}

void AudioSource::Stop() {
    main_.state = State::Stopped;
    main_.position = 0.0;
    oneShots_.clear();
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale) {
    if (!oneShot) {
        engine::Debug::LogWarning("PlayOneShot was called with no audio clip on " + name());
        return;
    }
    if (!CanPlay("PlayOneShot")) return;
    // Each call adds a voice of its own, so one-shots overlap each other and leave the main clip
    // alone.
    Voice& v = oneShots_.emplace_back();
    Begin(v, oneShot, volumeScale, PlayKind::OneShot);
}

void AudioSource::SetTime(float seconds) {
    if (!clip) return;
    // The voice takes the clip now because Play discards a position that belongs to another clip.
    if (main_.clip != clip) main_.clip = clip;
    main_.position = std::clamp<double>(seconds, 0.0, clip->length());
}

void AudioSource::PlayClipAtPoint(const std::shared_ptr<AudioClip>& clip, engine::Vector3 position, float volume) {
    if (!clip) {
        engine::Debug::LogWarning("PlayClipAtPoint was called with no audio clip");
        return;
    }
    engine::GameObject* go = engine::GameObject::Create("One shot audio");
    go->transform()->SetPosition(position);
    AudioSource* source = go->AddComponent<AudioSource>();
    // The fields are set before Play because Begin logs at once: temporary_ makes the record
    // AtPoint, and volume goes into the logged loudness.
    source->playOnAwake = false;
    source->temporary_ = true;
    source->clip = clip;
    source->volume = engine::Mathf::Clamp01(volume);
    source->spatialBlend = 1.0f;
    source->effect = true;
    source->Play();
}

void AudioSource::OnEnable() {
    if (playOnAwake && clip) Play();
}

// Stop also drops paused voices and rewinds, so enabling the source again resumes nothing.
void AudioSource::OnDisable() { Stop(); }

// ---- playback, driven by the audio system ---------------------------------------------------------

void AudioSource::Begin(Voice& voice, const std::shared_ptr<AudioClip>& what, float scale, PlayKind kind) {
    voice.clip = what;
    // The scale can only soften a sound; a value above 1 counts as 1.
    voice.scale = engine::Mathf::Clamp01(scale);
    voice.kind = kind;
    voice.state = State::Playing;
    AudioSystem& system = AudioSystem::Get();
    system.Track(this);
    system.log().Add(PlayRecord{what->name(), gameObject()->name(), transform()->position(),
                                EffectiveVolume(voice.scale, kind), engine::Time::time(), kind});
}

bool AudioSource::CanPlay(const char* what) const {
    if (isActiveAndEnabled() && !IsDestroying()) return true;
    engine::Debug::LogWarning(std::string(what) + ": can not play a disabled audio source on " + name());
    return false;
}

// One-shots and AtPoint sounds obey the effects switch even when effect is false. Otherwise the
// factors multiply: volume 0.8, scale 0.5 and listener 0.5 give 0.2.
float AudioSource::EffectiveVolume(float scale, PlayKind kind) const {
    if (mute) return 0.0f;
    if ((effect || kind != PlayKind::Play) && AudioListener::effectsMuted()) return 0.0f;
    return engine::Mathf::Clamp01(volume) * scale * AudioListener::volume();
}

// A negative pitch moves forward at the same speed, 5 is held to 3, and 0 leaves the position
// standing still.
float AudioSource::rate() const { return std::min(std::fabs(pitch), kMaxPitch); }

bool AudioSource::AdvanceVoice(Voice& voice, double seconds, bool loops) const {
    // A paused voice reports true without moving; false would make Advance erase a paused
    // one-shot.
    if (voice.state != State::Playing) return voice.state == State::Paused;
    const double length = voice.clip->length();
    voice.position += seconds * rate();
    if (voice.position < length - kEndSlack) return true;
    // The length test keeps fmod from dividing by zero on an empty clip, which ends instead of
    // looping.
    if (loops && length > kEndSlack) {
        // Carries the overshoot into the next round: a 2 second clip at 1.9 advanced by 0.3 goes
        // to 0.2. A result within the slack of the end becomes 0.
        voice.position = std::fmod(voice.position, length);
        if (voice.position >= length - kEndSlack) voice.position = 0.0;
        return true;
    }
    voice.state = State::Stopped;
    voice.position = 0.0;
    return false;
}

bool AudioSource::Advance(double seconds) {
    AdvanceVoice(main_, seconds, loop);
    // One-shots ignore loop and are removed as they finish. The main voice stays, so its result is
    // dropped and busy reads its state.
    std::erase_if(oneShots_, [&](Voice& v) { return !AdvanceVoice(v, seconds, false); });
    return busy();
}

bool AudioSource::busy() const { return main_.state != State::Stopped || !oneShots_.empty(); }

}  // namespace audio
