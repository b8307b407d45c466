#pragma once
#include <memory>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioLog.h"
#include "platform/engine/Component.h"
#include "platform/engine/Vector3.h"

namespace audio {

// A sound emitter on an object. Play drives the source's own clip (one at a time, restarting it);
// PlayOneShot layers extra sounds on top. Playback advances on game time and stops by itself at
// the end of a clip that does not loop.
class AudioSource : public engine::Component {
public:
    std::shared_ptr<AudioClip> clip;
    float volume = 1.0f;  // 0..1
    float pitch = 1.0f;   // playback speed, up to 3
    bool loop = false;
    bool mute = false;                 // keeps playing, silently
    bool playOnAwake = true;           // starts `clip` whenever the source becomes enabled
    bool ignoreListenerPause = false;  // for sounds of a pause menu
    // A sound effect (a skid, the horn), silent while the listener's effects are off. One-shots,
    // and sounds played at a point, are effects whatever this says.
    bool effect = false;
    float spatialBlend = 0.0f;  // 0 flat, 1 fully positioned in the world
    // A positioned sound is heard at full volume up to minDistance (metres) from the listener,
    // then falls off as minDistance / distance, no further beyond maxDistance.
    float minDistance = 1.0f;
    float maxDistance = 500.0f;

    // Starts `clip`: a stopped source from its position (0 unless SetTime moved it), a playing or
    // paused one from the beginning.
    void Play();
    // Holds everything this source plays, keeping the positions.
    void Pause();
    void UnPause();
    // Ends everything this source plays; the position returns to 0.
    void Stop();
    // Plays `oneShot` once over whatever plays, at volume x `volumeScale` (0..1).
    void PlayOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale = 1.0f);

    // Whether `clip` plays (not paused, not yet at its end). One-shots do not count.
    bool isPlaying() const { return main_.state == State::Playing; }
    // Position in `clip`, in seconds of the clip.
    float time() const { return static_cast<float>(main_.position); }
    // Seeks within `clip` (clamped to its length).
    void SetTime(float seconds);

    // Plays `clip` once at `position` from a temporary object named "One shot audio", which is
    // destroyed when the sound ends.
    static void PlayClipAtPoint(const std::shared_ptr<AudioClip>& clip, engine::Vector3 position, float volume = 1.0f);

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class AudioSystem;
    enum class State { Stopped, Playing, Paused };
    struct Voice {
        std::shared_ptr<AudioClip> clip;
        double position = 0.0;
        float scale = 1.0f;
        PlayKind kind = PlayKind::Play;
        State state = State::Stopped;
    };

    void Begin(Voice& voice, const std::shared_ptr<AudioClip>& what, float scale, PlayKind kind);
    bool AdvanceVoice(Voice& voice, double seconds, bool loops) const;
    float rate() const;
    bool CanPlay(const char* what) const;
    float EffectiveVolume(float scale, PlayKind kind) const;
    // Moves playback on by `seconds` of game time; false once nothing plays or waits paused.
    bool Advance(double seconds);
    bool busy() const;

    Voice main_;
    std::vector<Voice> oneShots_;
    bool temporary_ = false;  // the object exists only for this sound
};

}  // namespace audio
