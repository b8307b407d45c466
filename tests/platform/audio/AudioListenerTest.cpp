/*
 * Checks the controls that act on all sounds at once: the overall volume, the overall pause and
 * the registration of the listener itself. Sources made by the fixture play a one-second clip
 * while the test steps the engine clock, and the results are read from the source, the start log
 * and the list of playing sounds. Volume and pause are static, so the last test makes sure they do
 * not leak from one engine into the next.
 */
#include <gtest/gtest.h>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "support/EngineTest.h"

using audio::AudioClip;
using audio::AudioListener;
using audio::AudioSource;
using audio::AudioSystem;

namespace {

class AudioListenerTest : public EngineTest {
protected:
    std::shared_ptr<AudioClip> clip = AudioClip::Create("engine", 1000, 1, 1000);  // one second
    // Play on awake is turned off so that a sound starts only when the test calls Play.
    AudioSource* Source(const std::string& name) {
        auto* s = Make(name)->AddComponent<AudioSource>();
        s->clip = clip;
        s->playOnAwake = false;
        return s;
    }
};

TEST_F(AudioListenerTest, TheOverallVolumeScalesEverySoundAndIsClamped) {
    AudioSource* s = Source("car");
    s->volume = 0.5f;
    struct Case {
        float set;
        float overall;
    };
    // The overall volume is clamped to 0..1 before it is multiplied by the source's 0.5, so 1.5
    // gives 0.5 and -1 gives 0.
    for (Case c : {Case{0.25f, 0.25f}, Case{1.5f, 1.0f}, Case{-1.0f, 0.0f}}) {
        AudioListener::SetVolume(c.set);
        EXPECT_EQ(AudioListener::volume(), c.overall);
        s->Play();
        EXPECT_FLOAT_EQ(AudioSystem::Get().log().Last()->volume, 0.5f * c.overall);
    }
    // Also what is already playing: the log keeps the start, the playing list what is heard now.
    AudioListener::SetVolume(0.5f);
    // The last start was logged at volume 0, so 0.25 (0.5 * 0.5) can only come from applying the
    // new overall volume to a sound already under way.
    EXPECT_FLOAT_EQ(AudioSystem::Get().Playing().at(0).volume, 0.25f);
}

TEST_F(AudioListenerTest, PauseHoldsEverySoundExceptThoseThatIgnoreIt) {
    AudioSource* game = Source("car");
    AudioSource* menu = Source("menu");
    menu->ignoreListenerPause = true;
    game->Play();
    menu->Play();
    RunFor(0.25);
    AudioListener::SetPause(true);
    EXPECT_TRUE(AudioListener::pause());
    // About 0.25 seconds in. The 2 seconds that follow would finish the one-second clip if the
    // pause did not hold it.
    float at = game->time();
    RunFor(2.0);
    EXPECT_EQ(game->time(), at);
    // A source held by the overall pause still counts as playing, unlike one paused by its own
    // Pause().
    EXPECT_TRUE(game->isPlaying());
    EXPECT_FALSE(menu->isPlaying());  // ran to its end during the pause

    AudioListener::SetPause(false);
    RunFor(0.25);
    EXPECT_NEAR(game->time(), at + 0.25f, 1.0f / 60.0f);
}

TEST_F(AudioListenerTest, ASoundAtAPointOutlivesThePauseAndEndsAfterIt) {
    AudioListener::SetPause(true);
    AudioSource::PlayClipAtPoint(clip, {0, 0, 0});
    // Three seconds is longer than the clip, so removal timed by the clock instead of by playback
    // would already have destroyed the object. After the pause ends, 1.1 seconds covers the full
    // clip.
    RunFor(3.0);
    EXPECT_NE(engine::GameObject::Find("One shot audio"), nullptr);
    AudioListener::SetPause(false);
    RunFor(1.1);
    EXPECT_EQ(engine::GameObject::Find("One shot audio"), nullptr);
}

TEST_F(AudioListenerTest, TheSystemKnowsTheEnabledListener) {
    EXPECT_EQ(AudioSystem::Get().listener(), nullptr);
    auto* ears = Make("Main Camera")->AddComponent<AudioListener>();
    EXPECT_EQ(AudioSystem::Get().listener(), ears);
    ears->SetEnabled(false);
    EXPECT_EQ(AudioSystem::Get().listener(), nullptr);
    // Enabled again first, so that destruction is tested on a listener the system currently holds.
    ears->SetEnabled(true);
    engine::Object::DestroyImmediate(ears->gameObject());
    EXPECT_EQ(AudioSystem::Get().listener(), nullptr);
}

// Uses no fixture because it needs two engines of its own, one after the other. The inner scope
// destroys the first before the second is built.
TEST(AudioListenerRun, VolumeAndPauseStartAfreshWithEachEngine) {
    {
        engine::Engine first;
        AudioListener::SetVolume(0.3f);
        AudioListener::SetPause(true);
    }
    engine::Engine second;
    EXPECT_EQ(AudioListener::volume(), 1.0f);
    EXPECT_FALSE(AudioListener::pause());
}

}  // namespace
