// The feed's reading (parsing, de-scrambling, decryption, PNG decoding) is work of seconds for a
// large feed: it happens off the frame loop, which only registers the finished records.
#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <thread>

#include "houseads/HouseAdFixture.h"
#include "platform/engine/MainThread.h"
#include "platform/engine/Time.h"
#include "platform/rng/Streams.h"
#include "platform/timing/ManualClock.h"
#include "platform/timing/RunClock.h"

namespace {

// Where and when the line about the feed's undecodable image was logged.
struct ImageLine {
    std::mutex mutex;
    std::thread::id thread;
    double gameTime = -1;
    int sink = 0;

    ImageLine() {
        sink = engine::Debug::AddSink([this](engine::LogType, std::string_view line) {
            if (line.find("House ads: an image") == std::string_view::npos) return;
            std::lock_guard lock(mutex);
            thread = std::this_thread::get_id();
            if (engine::MainThread::IsCurrent()) gameTime = engine::Time::timeAsDouble();
        });
    }
    ~ImageLine() { engine::Debug::RemoveSink(sink); }
    std::thread::id Thread() {
        std::lock_guard lock(mutex);
        return thread;
    }
};

class FeedReadingTest : public HouseAdFixture {
protected:
    FeedReadingTest() {
        engine::MainThread::MarkCurrent();
        Serve(Feed({Entry("#FS", "com.example.fs"),
                    HouseAdFeedWriter::EntryText("#BN", {1, 2, 3}, Protected("com.example.broken"))}));
    }
};

TEST_F(FeedReadingTest, TheFeedIsReadOnAThreadOfItsOwnNotOnTheFrameLoop) {
    ImageLine image;
    NewAd* registry = Registry();
    EXPECT_TRUE(RunFramesUntil([&] { return registry->AdObjects.size() == 2; }));
    EXPECT_NE(image.Thread(), std::thread::id());
    EXPECT_NE(image.Thread(), std::this_thread::get_id());
}

// In a lockstep run the records are registered at a game time that follows from the seed alone,
// and what the reading logged is logged there, on the frame loop.
TEST_F(FeedReadingTest, InLockstepTheRecordsAreRegisteredAtTheSameGameTimeInEveryRun) {
    auto clock = std::make_shared<timing::ManualClock>();
    timing::RunClock::Install(clock);
    double registeredAfter[2] = {};
    for (double& after : registeredAfter) {
        rng::Streams::SetRunSeed(99);
        ImageLine image;
        const double start = engine::Time::timeAsDouble();
        NewAd* registry = nullptr;
        {
            engine::AwakeBatch batch;
            registry = Make("HouseAds")->AddComponent<NewAd>();
            registry->fileUrl = Protected(http.Url("/feed"));
        }
        for (int frame = 0; frame < 600 && registry->AdObjects.empty(); ++frame) {
            clock->AdvanceTo(engine::Time::timeAsDouble());
            RunFrames(1);
        }
        ASSERT_EQ(registry->AdObjects.size(), 2u);
        after = engine::Time::timeAsDouble() - start;
        EXPECT_GE(after, NewAd::kFeedReadSeconds) << "the reading is given its due time";
        EXPECT_EQ(image.Thread(), std::this_thread::get_id());
        EXPECT_NEAR(image.gameTime - start, after, 1e-9) << "logged as the records were registered";
        engine::Object::DestroyImmediate(registry->gameObject());
    }
    // The second run starts at another game time, so its due times fall on frames rounded
    // differently: within a frame of each other.
    EXPECT_NEAR(registeredAfter[1], registeredAfter[0], 1.01 / 60.0);
    timing::RunClock::Install(nullptr);
}

}  // namespace
