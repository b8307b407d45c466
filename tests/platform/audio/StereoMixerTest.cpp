/*
 * Measures how loud the mixer makes a sound in each ear, depending on where the source stands
 * relative to the listener. The fixture sets up a listener and a source playing a constant level,
 * mixes a short stretch of stereo output and averages each channel, so the result divided by that
 * level is the gain for that ear. The tests cover distance, side, blend, movement, pause and a
 * stopped clock, and the case of having no listener.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/StereoMixer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Quaternion.h"
#include "support/EngineTest.h"

using audio::AudioSource;
using audio::AudioSystem;
using audio::StereoMixer;
using engine::Vector3;

namespace {

// The clip and the mixer share this rate, so no sample has to be interpolated between different
// values.
constexpr int kRate = 8000;
constexpr float kLevel = 0.5f;  // every sample of the test clip

struct Levels {
    float left = 0.0f;
    float right = 0.0f;
};

class StereoMixerTest : public EngineTest {
protected:
    StereoMixer mixer{kRate};
    // Initialised before the constructor body runs, so the listener can be attached there.
    engine::GameObject* ears = Make("Ears");

    StereoMixerTest() { ears->AddComponent<audio::AudioListener>(); }

    // A steady level, so each ear's output is that level times its gain.
    static std::shared_ptr<audio::AudioClip> Steady() {
        auto clip = audio::AudioClip::Create("Steady", kRate, 1, kRate);
        clip->SetData(std::vector<float>(kRate, kLevel), 0);
        return clip;
    }
    AudioSource* Source(Vector3 at, float blend) {
        engine::GameObject* go = Make("Car");
        go->transform()->SetPosition(at);
        auto* s = go->AddComponent<AudioSource>();
        s->playOnAwake = false;
        s->clip = Steady();
        // Looping keeps the level steady however many blocks a test mixes from the one-second
        // clip.
        s->loop = true;
        s->spatialBlend = blend;
        s->Play();
        return s;
    }
    // The mean of each channel over a tenth of a second of output.
    Levels Mix(double speed = 1.0) {
        std::vector<float> out;
        mixer.Mix(AudioSystem::Get(), speed, kRate / 10, out);
        Levels l;
        // Output is interleaved, left then right: 800 frames arrive as 1600 floats. Testing i + 1
        // keeps the read of the right channel within the buffer.
        for (size_t i = 0; i + 1 < out.size(); i += 2) {
            l.left += out[i];
            l.right += out[i + 1];
        }
        const float frames = static_cast<float>(out.size() / 2);
        return {l.left / frames, l.right / frames};
    }
};

// The listener at the origin facing +z, its right along +x; full volume up to 1 m.
TEST_F(StereoMixerTest, APlacedSoundIsQuieterFarAwayAndLouderInTheNearerEar) {
    struct Case {
        const char* what;
        Vector3 at;
        float blend, maxDistance;
        float left, right;  // gains
    };
    const float far = StereoMixer::kFarEar;
    // The level falls as one over the distance, so 10 m gives 0.1 and 2 m gives 0.5, and the ear
    // turned away gets that times kFarEar. Beyond maxDistance it stops falling: at 40 m with a
    // limit of 20 the gain stays 1/20 and does not drop to silence. At half blend the distance
    // level is halfway between 1 and 0.1, which is 0.55.
    const Case cases[] = {
        {"10 m to the right", {10, 0, 0}, 1.0f, 500.0f, 0.1f * far, 0.1f},
        {"10 m to the left", {-10, 0, 0}, 1.0f, 500.0f, 0.1f, 0.1f * far},
        {"2 m ahead", {0, 0, 2}, 1.0f, 500.0f, 0.5f, 0.5f},
        {"2 m behind", {0, 0, -2}, 1.0f, 500.0f, 0.5f, 0.5f},
        {"within the full-volume distance", {0.5f, 0, 0}, 1.0f, 500.0f, far, 1.0f},
        {"beyond the farthest distance", {40, 0, 0}, 1.0f, 20.0f, far / 20.0f, 1.0f / 20.0f},
        {"flat", {10, 0, 0}, 0.0f, 500.0f, 1.0f, 1.0f},
        // Half placed: half way to the distance's level, half way to the side.
        {"half placed", {10, 0, 0}, 0.5f, 500.0f, 0.55f * (1.0f - (1.0f - far) * 0.5f), 0.55f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AudioSource* s = Source(c.at, c.blend);
        // Set after Play, so the mixer has to read the limit when it mixes and not when the sound
        // starts.
        s->maxDistance = c.maxDistance;
        const Levels l = Mix();
        EXPECT_NEAR(l.left, kLevel * c.left, 1e-4f);
        EXPECT_NEAR(l.right, kLevel * c.right, 1e-4f);
        // Removes the source at once; otherwise it would loop on and add to the next case's
        // levels.
        engine::Object::DestroyImmediate(s->gameObject());
    }
}

TEST_F(StereoMixerTest, TheEarsTurnWithTheListenerAndTheSoundFollowsItsObject) {
    AudioSource* s = Source({10, 0, 0}, 1.0f);
    ears->transform()->SetRotation(engine::Quaternion::Euler(0.0f, 180.0f, 0.0f));  // facing back
    Levels l = Mix();
    // The far ear gets kFarEar times the near one, so this margin holds only while that constant
    // is below one third.
    EXPECT_GT(l.left, 3.0f * l.right) << "to the right of the origin is to the left of a listener facing back";

    // The sound is not restarted, so the mixer must follow the object's current position. Going
    // from 10 m to 2 m raises the near ear's gain from 0.1 to 0.5, five times, which clears the
    // factor of 4 below.
    s->transform()->SetPosition({-2, 0, 0});  // moved, now to its right and nearer
    const Levels moved = Mix();
    EXPECT_GT(moved.right, 3.0f * moved.left);
    EXPECT_GT(moved.right, 4.0f * l.left);
}

TEST_F(StereoMixerTest, WithoutAListenerNothingIsPlacedAndAPauseOrAStoppedClockHoldsSounds) {
    AudioSource* placed = Source({10, 0, 0}, 1.0f);
    // Speed 0 stands for a stopped clock and must give silence, not one sample held as a constant
    // level.
    Levels l = Mix(0.0);
    EXPECT_EQ(l.left, 0.0f);
    EXPECT_EQ(l.right, 0.0f);

    audio::AudioListener::SetPause(true);
    EXPECT_EQ(Mix().right, 0.0f);
    placed->ignoreListenerPause = true;
    EXPECT_GT(Mix().right, 0.0f);
    audio::AudioListener::SetPause(false);

    // With no listener there is no direction or distance, so the fully placed source is heard at
    // full level in both ears. ears is dangling from here on.
    engine::Object::DestroyImmediate(ears);
    l = Mix();
    EXPECT_NEAR(l.left, kLevel, 1e-4f);
    EXPECT_NEAR(l.right, kLevel, 1e-4f);
}

}  // namespace
