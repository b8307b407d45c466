#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioLog.h"
#include "platform/engine/EngineSystem.h"
#include "platform/engine/GamePause.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Vector3.h"

namespace audio {

class AudioClip;
class AudioListener;
class AudioSource;

// A sound that is playing at this moment, with what a mixer needs to render it.
struct PlayingSound {
    std::string clip;
    std::string source;
    engine::Vector3 position;  // where the source is now
    float volume = 0.0f;       // as it would be heard now
    float time = 0.0f;         // position in the clip, seconds
    PlayKind kind = PlayKind::Play;
    bool loop = false;
    float pitch = 1.0f;
    float spatialBlend = 0.0f;
    // Plays on while the listener is paused (a pause menu's sounds); others are held.
    bool ignoreListenerPause = false;
    std::shared_ptr<const AudioClip> samples;
    float minDistance = 1.0f;    // of a placed sound: full volume up to here
    float maxDistance = 500.0f;  // no quieter beyond
};

// The sound service of the running engine, made on first use. Each frame, in the input phase
// (so Update already sees a sound that has just ended), it moves every playing sound on by the
// frame's game time and retires the temporary objects of sounds played at a point. Headless it
// keeps a log of what started; a front end can mix the same sources into real output.
class AudioSystem final : public engine::EngineSystem {
public:
    static AudioSystem& Get();
    // Without creating one.
    static AudioSystem* Find();

    AudioSystem() = default;
    ~AudioSystem() override;
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    void BeginFrame() override;
    int Order() const override { return 100; }

    float listenerVolume() const { return listenerVolume_; }
    void SetListenerVolume(float volume);
    // The listener's own switch, or the game's pause.
    bool listenerPaused() const { return listenerPaused_ || engine::GamePause::IsPaused(); }
    void SetListenerPaused(bool paused) { listenerPaused_ = paused; }
    bool effectsMuted() const { return effectsMuted_; }
    void SetEffectsMuted(bool muted) { effectsMuted_ = muted; }
    // The first enabled listener, or none.
    AudioListener* listener() const;

    AudioLog& log() { return log_; }
    const AudioLog& log() const { return log_; }
    // Every voice that is playing (paused ones are left out), source by source.
    std::vector<PlayingSound> Playing() const;

private:
    friend class AudioSource;
    friend class AudioListener;
    void Track(AudioSource* source);
    void AddListener(AudioListener* listener);
    void RemoveListener(AudioListener* listener);

    std::vector<engine::Ref<AudioSource>> active_;  // sources that play or wait paused
    std::vector<engine::Ref<AudioListener>> listeners_;
    AudioLog log_;
    float listenerVolume_ = 1.0f;
    bool listenerPaused_ = false;
    bool effectsMuted_ = false;
};

}  // namespace audio
