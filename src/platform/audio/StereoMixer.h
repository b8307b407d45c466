#pragma once
#include <vector>

#include "platform/audio/AudioSystem.h"
#include "platform/engine/Vector3.h"

namespace audio {

// Renders what the audio model plays into interleaved stereo samples for an output device: each
// sound from where it is in its clip, at its pitch and the game's time scale, at its volume as
// heard. A sound with a spatial blend above 0 is placed in the world: it grows quieter with its
// distance from the listener (full volume up to its minDistance, then as minDistance / distance,
// falling no further past maxDistance) and sits to the left or right of the listener, as far as
// the blend says (0 flat and centred, 1 fully positioned). Without a listener nothing is placed.
class StereoMixer {
public:
    struct Ears {
        engine::Vector3 position;
        engine::Vector3 right{1.0f, 0.0f, 0.0f};  // unit vector to the listener's right
    };
    struct Gains {
        float left = 1.0f;
        float right = 1.0f;
    };
    // The far ear keeps this share of a sound that is fully to one side, as a real head hears it.
    static constexpr float kFarEar = 0.3f;

    explicit StereoMixer(int outputRate) : rate_(outputRate) {}

    // How loud `sound` is in each ear (its own volume not included).
    static Gains GainsFor(const PlayingSound& sound, const Ears* ears);
    // The ears of the audio system's listener, if it has one.
    static bool EarsOf(const AudioSystem& system, Ears& ears);

    // `frames` frames of what `system` plays now into `out` (replaced, 2 × frames samples,
    // clamped to -1..1); sounds held by the listener's pause are left out, and a stopped clock
    // (`speed` 0) holds everything.
    void Mix(const AudioSystem& system, double speed, long frames, std::vector<float>& out);

private:
    void Add(const PlayingSound& sound, Gains gains, double speed, long frames, std::vector<float>& out);
    int rate_;
    std::vector<float> source_;
};

}  // namespace audio
