/*
 * Checks when the player is told that progress is not being saved. A fake storage reports any
 * number of unsaved values on demand, and the notice responds as frames run, so each change of the
 * count is followed by RunFrames before anything is checked. The message on screen and the
 * captured log are both looked at, because the text may be shown in one bout only and logged once.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/SaveFailureNotice.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneManager.h"
#include "platform/prefs/MemoryStorage.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/Text.h"
#include "support/EngineTest.h"

namespace {

// A storage whose writes fail while the test says the disk is full.
class FillableStorage : public prefs::MemoryStorage {
public:
    std::size_t unsaved = 0;
    std::size_t UnsavedCount() const override { return unsaved; }
    std::string UnsavedReason() const override { return unsaved ? "database or disk is full" : ""; }
};

class SaveFailureNoticeTest : public EngineTest {
protected:
    void SetUp() override { prefs::PlayerPrefs::Install(storage); }
    void TearDown() override { prefs::PlayerPrefs::Install(nullptr); }
    // The message may not exist before the first failure, so the pointer is tested before its
    // object is asked.
    bool Visible() const { return notice->message && notice->message->gameObject()->activeInHierarchy(); }

    std::shared_ptr<FillableStorage> storage = std::make_shared<FillableStorage>();
    // Created along with the fixture, before SetUp installs the storage; no frame has run by then.
    SaveFailureNotice* notice = SaveFailureNotice::Create();
};

TEST_F(SaveFailureNoticeTest, AppearsOnceAtTheFirstLostWriteAndGoesWhenTheStorageCatchesUp) {
    engine::LogCapture log;
    RunFrames(3);
    EXPECT_FALSE(Visible());

    storage->unsaved = 1;
    RunFrames(1);
    ASSERT_TRUE(Visible());
    const std::string line = "Your progress cannot be saved (database or disk is full). The game keeps trying.";
    EXPECT_EQ(notice->message->text, line);
    // A growing backlog over ten more frames is still the same bout and must not add a log line.
    storage->unsaved = 5;
    RunFrames(10);
    EXPECT_EQ(log.Count(line), 1);

    storage->unsaved = 0;
    RunFrames(1);
    EXPECT_FALSE(Visible());
    storage->unsaved = 1;
    RunFrames(10);
    EXPECT_FALSE(Visible()) << "the player has been told; a second bout does not nag again";
    EXPECT_EQ(log.Count(line), 1);
}

TEST_F(SaveFailureNoticeTest, StaysAcrossSceneLoads) {
    // Asked after the load in place of the raw pointer, which could not show that the object had
    // been destroyed.
    const engine::Ref<SaveFailureNotice> kept = notice;
    engine::SceneManager::Register(0, {"Empty", [] { return std::any(); }, [](engine::Scene&, std::any&) {}});
    engine::SceneManager::LoadScene(0);
    ASSERT_TRUE(RunFramesUntilScene("Empty"));
    ASSERT_TRUE(kept.get());
    storage->unsaved = 1;
    RunFrames(1);
    EXPECT_TRUE(Visible());
}

}  // namespace
