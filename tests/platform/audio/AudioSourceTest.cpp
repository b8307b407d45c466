/*
 * Checks playback as the game sees it: whether a source is playing, how far it has got, which
 * voices the audio system lists and which starts its log records. The tests step a simulated clock
 * with RunFor and RunFrames and look just before and just after the moment a sound should end.
 * Source makes a game object with a quiet source on it, and Clip makes the sounds. The later tests
 * cover sounds played at a point, which live on temporary objects that must remove themselves, and
 * the log on its own.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/engine/AwakeBatch.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Time.h"
#include "support/EngineTest.h"

using audio::AudioClip;
using audio::AudioSource;
using audio::AudioSystem;
using audio::PlayKind;

namespace {

// One frame of the test clock, the precision to which playback positions are checked.
constexpr float kFrame = 1.0f / 60.0f;

class AudioSourceTest : public EngineTest {
protected:
    // At 1000 Hz one frame is one millisecond, so a clip's length in seconds converts directly:
    // 0.5 gives 500 frames.
    static std::shared_ptr<AudioClip> Clip(const std::string& name, float seconds) {
        return AudioClip::Create(name, static_cast<int>(seconds * 1000.0f), 1, 1000);
    }
    AudioSource* Source(const std::string& name, std::shared_ptr<AudioClip> clip) {
        auto* s = Make(name)->AddComponent<AudioSource>();
        // Switched off so that only the test's own calls start a sound; otherwise enabling the
        // source would add starts to the log.
        s->playOnAwake = false;
        s->clip = std::move(clip);
        return s;
    }
    const audio::AudioLog& log() { return AudioSystem::Get().log(); }
};

TEST_F(AudioSourceTest, ANonLoopingClipStopsAfterItsLengthAtItsPitch) {
    struct Case {
        float pitch;
        float heardFor;
    };
    // A clip of 1 s lasts 1 / pitch seconds on the clock: 0.5 s at pitch 2 and 2 s at pitch 0.5.
    for (Case c : {Case{1.0f, 1.0f}, Case{2.0f, 0.5f}, Case{0.5f, 2.0f}}) {
        SCOPED_TRACE(c.pitch);
        AudioSource* s = Source("car", Clip("horn", 1.0f));
        s->pitch = c.pitch;
        s->Play();
        // Stops two frames before the expected end, and the next run goes one frame past it, so
        // rounding in the frame count can't decide the result.
        RunFor(c.heardFor - 2 * kFrame);
        EXPECT_TRUE(s->isPlaying());
        // time() is the position within the clip, so it moves pitch times as fast as the clock,
        // and so does the tolerance of one frame.
        EXPECT_NEAR(s->time(), (c.heardFor - 2 * kFrame) * c.pitch, c.pitch * kFrame);
        RunFor(3 * kFrame);
        EXPECT_FALSE(s->isPlaying());
        EXPECT_EQ(s->time(), 0.0f);
    }
}

TEST_F(AudioSourceTest, ALoopingClipKeepsPlayingAndWrapsItsPosition) {
    AudioSource* s = Source("radio", Clip("music", 1.0f));
    s->loop = true;
    s->Play();
    // Two full rounds and a half, which leaves the position at 0.5.
    RunFor(2.5);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_NEAR(s->time(), 0.5f, kFrame);
    EXPECT_EQ(log().CountOf("music"), 1u);  // a loop is one start, not one per round
}

TEST_F(AudioSourceTest, PlaybackFollowsScaledGameTime) {
    AudioSource* s = Source("car", Clip("engine", 1.0f));
    s->Play();
    engine::Time::SetTimeScale(0.5f);
    // RunFor counts unscaled time: 1.9 s at half speed plays 0.95 s of the clip, and the further
    // 0.2 s brings it to 1.05, past the end.
    RunFor(1.9);
    EXPECT_TRUE(s->isPlaying());
    RunFor(0.2);
    EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioSourceTest, PauseAndUnPauseKeepThePlayPosition) {
    AudioSource* s = Source("menu", Clip("music", 1.0f));
    s->Play();
    RunFor(0.3);
    s->Pause();
    float at = s->time();
    EXPECT_FALSE(s->isPlaying());
    RunFor(2.0);
    // Compared exactly: a paused source must not move at all, even over a time longer than the
    // clip.
    EXPECT_EQ(s->time(), at);

    s->UnPause();
    EXPECT_TRUE(s->isPlaying());
    RunFor(0.2);
    EXPECT_NEAR(s->time(), at + 0.2f, kFrame);
    // What is left of the clip after the pause, less two frames. The 2 s spent paused must not
    // count.
    RunFor(1.0 - at - 0.2 - 2 * kFrame);
    EXPECT_TRUE(s->isPlaying());
    RunFor(3 * kFrame);
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(log().CountOf("music"), 1u);  // resuming is not a new start
}

TEST_F(AudioSourceTest, PlayRestartsAPlayingClipAndStopRewinds) {
    AudioSource* s = Source("menu", Clip("music", 1.0f));
    s->Play();
    RunFor(0.4);
    s->Play();
    EXPECT_EQ(s->time(), 0.0f);
    EXPECT_EQ(log().CountOf("music"), 2u);
    // 1.1 s after the first start, so the clip would be over if the second Play had not gone back
    // to the beginning.
    RunFor(0.7);
    EXPECT_TRUE(s->isPlaying());  // the restart plays the whole clip again
    s->Stop();
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(s->time(), 0.0f);
    EXPECT_TRUE(AudioSystem::Get().Playing().empty());
}

TEST_F(AudioSourceTest, PlayStartsAStoppedClipWhereSetTimeMovedIt) {
    AudioSource* s = Source("menu", Clip("music", 1.0f));
    // Set while the source is stopped; Play has to keep this position, which leaves 0.25 s to
    // hear.
    s->SetTime(0.75f);
    s->Play();
    RunFor(0.25 - 2 * kFrame);
    EXPECT_TRUE(s->isPlaying());
    RunFor(3 * kFrame);
    EXPECT_FALSE(s->isPlaying());
    s->SetTime(5.0f);
    EXPECT_EQ(s->time(), 1.0f);  // clamped to the clip
}

TEST_F(AudioSourceTest, OneShotsLayerOverTheClipAndEndOnTheirOwn) {
    AudioSource* s = Source("car", Clip("engine", 2.0f));
    s->volume = 0.8f;
    s->loop = true;
    s->Play();
    s->PlayOneShot(Clip("beep", 0.5f), 0.5f);
    const audio::PlayRecord* beep = log().Last();
    ASSERT_NE(beep, nullptr);
    EXPECT_EQ(beep->clip, "beep");
    EXPECT_EQ(beep->kind, PlayKind::OneShot);
    // The source's volume times the one-shot's own: 0.8 * 0.5.
    EXPECT_FLOAT_EQ(beep->volume, 0.4f);
    EXPECT_EQ(AudioSystem::Get().Playing().size(), 2u);

    // Long enough for the 0.5 s beep to end, while the looping clip goes on as the only voice.
    RunFor(0.6);
    auto playing = AudioSystem::Get().Playing();
    ASSERT_EQ(playing.size(), 1u);
    EXPECT_EQ(playing[0].clip, "engine");
    EXPECT_EQ(playing[0].samples, s->clip);
    EXPECT_TRUE(playing[0].loop);
    EXPECT_TRUE(s->isPlaying());
}

TEST_F(AudioSourceTest, AOneShotAloneDoesNotCountAsPlayingTheClip) {
    // A one-shot brings its own clip, so the source needs none.
    AudioSource* s = Source("dash", nullptr);
    s->PlayOneShot(Clip("click", 0.2f));
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(AudioSystem::Get().Playing().size(), 1u);
    s->Pause();
    // Five times the length of the click. It is still there after UnPause, so its position was
    // held and did not run out in silence.
    RunFor(1.0);
    EXPECT_EQ(AudioSystem::Get().Playing().size(), 0u);  // paused voices are not heard
    s->UnPause();
    EXPECT_EQ(AudioSystem::Get().Playing().size(), 1u);
    RunFor(0.25);
    EXPECT_EQ(AudioSystem::Get().Playing().size(), 0u);
}

TEST_F(AudioSourceTest, AMutedSourcePlaysOnSilently) {
    AudioSource* s = Source("car", Clip("skid", 0.5f));
    s->mute = true;
    s->Play();
    // The start is logged with volume 0 instead of being left out, and the clip still runs for its
    // normal length.
    EXPECT_EQ(log().Last()->volume, 0.0f);
    EXPECT_TRUE(s->isPlaying());
    RunFor(0.6);
    EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioSourceTest, PlayOnAwakeStartsTheClipWhenTheSourceIsEnabled) {
    auto clip = Clip("ambient", 1.0f);
    AudioSource* s = nullptr;
    {
        // Holds back the component's awakening until the scope ends, so the clip and loop flag are
        // in place when it starts to play.
        engine::AwakeBatch batch;
        s = Make("world")->AddComponent<AudioSource>();
        s->clip = clip;
        s->loop = true;
        EXPECT_FALSE(s->isPlaying());
    }
    EXPECT_TRUE(s->isPlaying());
    EXPECT_EQ(log().Last()->source, "world");
    EXPECT_EQ(log().Last()->kind, PlayKind::Play);

    s->SetEnabled(false);
    EXPECT_FALSE(s->isPlaying());
    // Enabling the source again starts its clip afresh, which makes the second entry in the log.
    s->SetEnabled(true);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_EQ(log().CountOf("ambient"), 2u);
}

TEST_F(AudioSourceTest, ADisabledOrInactiveSourceDoesNotPlay) {
    engine::LogCapture logs;
    AudioSource* off = Source("off", Clip("a", 1.0f));
    off->SetEnabled(false);
    // The two refusals differ: this component is disabled, while the other sits on an inactive
    // object. Each leaves one line in the engine log and no start in the audio log.
    off->Play();
    AudioSource* hidden = Source("hidden", Clip("b", 1.0f));
    hidden->gameObject()->SetActive(false);
    hidden->PlayOneShot(hidden->clip);
    EXPECT_FALSE(off->isPlaying());
    EXPECT_EQ(log().total(), 0u);
    EXPECT_EQ(logs.Lines().size(), 2u);
}

TEST_F(AudioSourceTest, DeactivatingTheObjectStopsItsSound) {
    AudioSource* s = Source("car", Clip("engine", 3.0f));
    s->Play();
    s->PlayOneShot(Clip("beep", 1.0f));
    RunFor(0.5);
    s->gameObject()->SetActive(false);
    EXPECT_FALSE(s->isPlaying());
    EXPECT_TRUE(AudioSystem::Get().Playing().empty());
}

TEST_F(AudioSourceTest, ADestroyedSourceLeavesThePlayingList) {
    AudioSource* s = Source("car", Clip("engine", 3.0f));
    s->Play();
    // The destruction is given frames to take effect, and `s` must not be used after it.
    engine::Object::Destroy(s->gameObject());
    RunFrames(2);
    EXPECT_TRUE(AudioSystem::Get().Playing().empty());
}

class PlayClipAtPointTest : public AudioSourceTest {};

TEST_F(PlayClipAtPointTest, PlaysFromATemporaryObjectThatIsDestroyedWhenTheSoundEnds) {
    audio::AudioListener::SetVolume(0.8f);
    // Moves the clock off zero, so that the time in the record can be told from a default value.
    RunFor(0.5);
    AudioSource::PlayClipAtPoint(Clip("beep", 0.3f), {1.0f, 2.0f, 3.0f}, 0.5f);

    // A Ref turns false once its object is destroyed, which makes the check at the end possible; a
    // plain pointer would dangle.
    engine::Ref<engine::GameObject> temp = engine::GameObject::Find("One shot audio");
    ASSERT_TRUE(temp);
    EXPECT_EQ(temp->transform()->position(), (engine::Vector3{1.0f, 2.0f, 3.0f}));
    const audio::PlayRecord* r = log().Last();
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->clip, "beep");
    EXPECT_EQ(r->source, "One shot audio");
    EXPECT_EQ(r->kind, PlayKind::AtPoint);
    EXPECT_EQ(r->position, (engine::Vector3{1.0f, 2.0f, 3.0f}));
    // The listener's volume of 0.8 times the 0.5 passed in.
    EXPECT_FLOAT_EQ(r->volume, 0.4f);
    EXPECT_NEAR(r->time, 0.5f, 1e-4f);

    RunFor(0.3 - 2 * kFrame);
    EXPECT_TRUE(temp);
    RunFor(3 * kFrame);
    EXPECT_FALSE(temp);
}

TEST_F(PlayClipAtPointTest, EachSoundGetsItsOwnObjectAndAMissingClipPlaysNothing) {
    auto beep = Clip("beep", 0.5f);
    AudioSource::PlayClipAtPoint(beep, {0, 0, 0});
    AudioSource::PlayClipAtPoint(beep, {5, 0, 0}, 2.0f);
    EXPECT_FLOAT_EQ(log().Last()->volume, 1.0f);  // volume is clamped to 0..1
    {
        engine::LogCapture logs;
        AudioSource::PlayClipAtPoint(nullptr, {0, 0, 0});
        EXPECT_TRUE(logs.Contains("no audio clip"));
    }
    // Two objects and two log entries: the call without a clip left neither.
    EXPECT_EQ(engine.activeScene().rootCount(), 2u);
    EXPECT_EQ(log().total(), 2u);
    RunFor(0.6);
    EXPECT_EQ(engine.activeScene().rootCount(), 0u);
}

TEST_F(PlayClipAtPointTest, AStoppedTemporarySoundStillRemovesItsObject) {
    AudioSource::PlayClipAtPoint(Clip("long", 10.0f), {0, 0, 0});
    engine::Ref<AudioSource> source = engine::GameObject::Find("One shot audio")->GetComponent<AudioSource>();
    // The clip would run for 10 s, so the object has to go because the sound stopped, not because
    // its time was up.
    source->Stop();
    RunFrames(1);
    EXPECT_FALSE(source);
}

TEST(AudioLog, KeepsTheNewestEntriesAndCountsEveryStart) {
    audio::AudioLog log;
    log.SetCapacity(3);
    // Five starts go into room for three: c0 and c1 are pushed out, but the total still counts
    // them.
    for (int i = 0; i < 5; ++i) {
        audio::PlayRecord r;
        r.clip = "c" + std::to_string(i);
        log.Add(r);
    }
    EXPECT_EQ(log.total(), 5u);
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(log.entries().front().clip, "c2");
    EXPECT_EQ(log[0].clip, "c2");
    EXPECT_EQ(log[1].clip, "c3");
    EXPECT_EQ(log.Last()->clip, "c4");
    log.SetCapacity(2);  // the newest stay, in order
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0].clip, "c3");
    EXPECT_EQ(log.Last()->clip, "c4");
    log.Clear();
    // Clearing resets the count of starts as well as the entries, and Last then has nothing to
    // return.
    EXPECT_EQ(log.total(), 0u);
    EXPECT_EQ(log.Last(), nullptr);
}

}  // namespace
