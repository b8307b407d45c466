/*
 * Mixes a snapshot of the playing sounds into one block of stereo floats. Mix clears the block,
 * finds the listener's ears and, for each audible sound, works out a gain per ear and lets Add
 * resample the clip and sum it in. Clamping waits until all sounds are summed. Nothing is advanced
 * here: positions come from the audio system and move in its BeginFrame.
 */
#include "platform/audio/StereoMixer.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioListener.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Mathf.h"

namespace audio {

namespace {

// Frames [first, first + count) of `clip` into `out` (interleaved), wrapping round for a loop
// and silent past the end otherwise.
void ReadFrames(const AudioClip& clip, long first, long count, bool loop, std::vector<float>& out) {
    const int ch = clip.channels();
    const long total = clip.samples();
    // Starting from silence means a range that runs past the clip needs no further filling.
    out.assign(static_cast<size_t>(count) * ch, 0.0f);
    long done = 0;
    while (done < count && total > 0) {
        long at = first + done;
        if (loop) at %= total;
        if (at < 0 || at >= total) break;
        // A run stops at the clip's end. For a looping clip of 100 frames, 30 frames from frame 90
        // are read as 10 and then 20; a very short clip wraps several times.
        const long run = std::min(count - done, total - at);
        clip.GetData({out.data() + done * ch, static_cast<size_t>(run * ch)}, static_cast<int>(at));
        done += run;
        if (!loop) break;
    }
}

float Rolloff(float distance, float minDistance, float maxDistance) {
    // The floor keeps the division defined when minDistance is 0. With a minimum of 1, distance 10
    // gives 0.1, but a maximum of 5 holds it at 0.2.
    const float full = std::max(minDistance, 0.01f);
    // std::clamp needs its upper bound no lower than its lower one.
    const float quietest = std::max(maxDistance, full);
    return full / std::clamp(distance, full, quietest);
}

}  // namespace

StereoMixer::Gains StereoMixer::GainsFor(const PlayingSound& s, const Ears* ears) {
    const float blend = engine::Mathf::Clamp01(s.spatialBlend);
    if (!ears || blend <= 0.0f) return {};
    const engine::Vector3 to = s.position - ears->position;
    const float distance = to.magnitude();
    // Blend moves the level from 1 towards the rolloff: blend 0.5 with a rolloff of 0.2 gives 0.6.
    const float level = 1.0f + blend * (Rolloff(distance, s.minDistance, s.maxDistance) - 1.0f);
    // Where the sound sits from the listener's left (-1) to right (+1); straight ahead, behind or
    // on the listener's own spot it is centred.
    const float side = distance > 1e-4f ? engine::Vector3::Dot(to, ears->right) / distance : 0.0f;
    const float pan = std::clamp(side, -1.0f, 1.0f) * blend;
    const float fade = 1.0f - kFarEar;
    // Just the ear away from the sound is turned down. A pan of 1 leaves the right ear at `level`
    // and the left at 0.3 of it; a pan of 0.5 leaves the left at 0.65.
    return {level * (1.0f - fade * std::max(pan, 0.0f)), level * (1.0f - fade * std::max(-pan, 0.0f))};
}

bool StereoMixer::EarsOf(const AudioSystem& system, Ears& ears) {
    const AudioListener* listener = system.listener();
    if (!listener) return false;
    ears.position = listener->transform()->position();
    ears.right = listener->transform()->right();
    return true;
}

void StereoMixer::Mix(const AudioSystem& system, double speed, long frames, std::vector<float>& out) {
    out.assign(static_cast<size_t>(std::max(frames, 0L)) * 2, 0.0f);
    if (frames <= 0 || speed <= 0.0) return;
    Ears ears;
    const bool placed = EarsOf(system, ears);
    const bool paused = system.listenerPaused();
    for (const PlayingSound& s : system.Playing()) {
        if (!s.samples || s.volume <= 0.0f || (paused && !s.ignoreListenerPause)) continue;
        Add(s, GainsFor(s, placed ? &ears : nullptr), speed, frames, out);
    }
    // Clamping sound by sound would distort sums in which loud parts cancel out.
    for (float& v : out) v = std::clamp(v, -1.0f, 1.0f);
}

void StereoMixer::Add(const PlayingSound& s, Gains gains, double speed, long frames, std::vector<float>& out) {
    const AudioClip& clip = *s.samples;
    // At speed 1 and pitch 1, a 22050 Hz clip on a 44100 Hz output moves on half a frame at a
    // time.
    const double step = speed * s.pitch * clip.frequency() / rate_;  // clip frames per output frame
    const double start = static_cast<double>(s.time) * clip.frequency();
    const long first = static_cast<long>(std::floor(start));
    // The two extra frames cover the fractional start and the right-hand neighbour that
    // interpolation reads.
    ReadFrames(clip, first, static_cast<long>(std::ceil(frames * step)) + 2, s.loop, source_);
    const int ch = clip.channels();
    const long have = static_cast<long>(source_.size()) / ch;
    const float left = s.volume * gains.left, right = s.volume * gains.right;
    for (long i = 0; i < frames; ++i) {
        // Computed from `i` instead of added up, so rounding errors do not build up over the
        // block.
        const double pos = start - first + i * step;
        const long f = static_cast<long>(pos);
        if (f + 1 >= have) break;
        const float t = static_cast<float>(pos - f);
        auto sample = [&](int c) {
            const float a = source_[f * ch + c], b = source_[(f + 1) * ch + c];
            return a + (b - a) * t;
        };
        // A mono clip feeds both sides; channels after the second are not mixed in.
        const float l = sample(0), r = ch > 1 ? sample(1) : l;
        out[i * 2] += l * left;
        out[i * 2 + 1] += r * right;
    }
}

}  // namespace audio
