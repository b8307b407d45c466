/*
 * Keeps the list of sources that play or wait paused, moves them on once a frame and describes
 * their sounding voices for a mixer. A source enters the list through Track; BeginFrame advances
 * it by the frame's time and drops it once it has nothing left to play, while Playing only reads.
 * Sources and listeners are held as engine references, so every walk first skips or removes those
 * that no longer resolve. Get and Find share one cached pointer, which the destructor clears.
 */
#include "platform/audio/AudioSystem.h"

#include <algorithm>
#include <memory>

#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/GamePause.h"
#include "platform/engine/Mathf.h"
#include "platform/engine/Time.h"

namespace audio {

namespace {
// Sources ask for the system on every play; the engine's list is searched once per engine.
AudioSystem* cached = nullptr;
}  // namespace

AudioSystem& AudioSystem::Get() {
    if (cached) return *cached;
    engine::Engine& e = engine::Engine::Current();
    if (AudioSystem* existing = e.GetSystem<AudioSystem>()) return *(cached = existing);
    // The pointer is cached before the move, because `owned` is empty once the engine has taken
    // the system.
    auto owned = std::make_unique<AudioSystem>();
    cached = owned.get();
    e.AddSystem(std::move(owned));
    return *cached;
}

AudioSystem* AudioSystem::Find() {
    if (cached) return cached;
    engine::Engine* e = engine::Engine::TryCurrent();
    // A search that finds nothing leaves `cached` null, so the next call looks again.
    return e ? (cached = e->GetSystem<AudioSystem>()) : nullptr;
}

AudioSystem::~AudioSystem() {
    if (cached == this) cached = nullptr;
}

void AudioSystem::SetListenerVolume(float volume) { listenerVolume_ = engine::Mathf::Clamp01(volume); }

AudioListener* AudioSystem::listener() const {
    // Order of registration decides; adding a known listener again moves it to the end.
    for (const auto& ref : listeners_)
        if (AudioListener* l = ref.get()) return l;
    return nullptr;
}

void AudioSystem::BeginFrame() {
    // Under the game's pause the game clock stands still; the sounds that ignore the listener's
    // pause (a pause menu's own) go on in unscaled time.
    const bool paused = engine::GamePause::IsPaused();
    const double step = paused ? engine::Time::unscaledDeltaTime() : engine::Time::deltaTime();
    // Playing never starts a sound, so the list cannot grow while it is walked.
    std::erase_if(active_, [&](const engine::Ref<AudioSource>& ref) {
        AudioSource* source = ref.get();
        if (!source) return true;
        // Under the game's pause listenerPaused() is true as well, so only sources that ignore it
        // reach Advance with the unscaled step. A held source stays listed while busy, its
        // positions untouched.
        bool held = listenerPaused() && !source->ignoreListenerPause;
        if (held ? source->busy() : source->Advance(step)) return false;
        if (source->temporary_) engine::Object::Destroy(source->gameObject());
        return true;
    });
}

std::vector<PlayingSound> AudioSystem::Playing() const {
    std::vector<PlayingSound> out;
    for (const auto& ref : active_) {
        const AudioSource* s = ref.get();
        if (!s) continue;
        auto add = [&](const AudioSource::Voice& v, bool loops) {
            // Voices held by the listener's pause still count as Playing here; the
            // ignoreListenerPause flag passed along lets the mixer tell them apart.
            if (v.state != AudioSource::State::Playing) return;
            out.push_back(PlayingSound{v.clip->name(), s->gameObject()->name(), s->transform()->position(),
                                       s->EffectiveVolume(v.scale, v.kind), static_cast<float>(v.position), v.kind,
                                       loops, s->rate(), s->spatialBlend, s->ignoreListenerPause, v.clip,
                                       s->minDistance, s->maxDistance});
        };
        add(s->main_, s->loop);
        for (const auto& v : s->oneShots_) add(v, false);
    }
    return out;
}

void AudioSystem::Track(AudioSource* source) {
    // One entry per source: a second one would advance it twice a frame.
    bool known = std::any_of(active_.begin(), active_.end(), [source](const auto& r) { return r == source; });
    if (!known) active_.emplace_back(source);
}

void AudioSystem::AddListener(AudioListener* listener) {
    RemoveListener(listener);
    listeners_.emplace_back(listener);
}

void AudioSystem::RemoveListener(AudioListener* listener) {
    std::erase_if(listeners_, [listener](const auto& r) { return !r || r == listener; });
}

}  // namespace audio
