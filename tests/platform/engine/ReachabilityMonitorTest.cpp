#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>

#include "platform/engine/ReachabilityMonitor.h"

namespace {

using namespace std::chrono_literals;

// A network the test answers for: each check waits until the test says what it finds, so the
// monitor's thread is seen at every step without timing it, whatever the host's own network.
class AnsweredProbe {
public:
    bool Check() {
        std::unique_lock lock(mutex_);
        ++calls_;
        changed_.notify_all();
        changed_.wait(lock, [&] { return !answers_.empty() || closed_; });
        if (answers_.empty()) return true;
        const bool answer = answers_.front();
        answers_.pop_front();
        return answer;
    }
    void Answer(bool reachable) {
        std::lock_guard lock(mutex_);
        answers_.push_back(reachable);
        changed_.notify_all();
    }
    // True once the monitor has begun its n-th check, and so has stored the answer before it.
    bool AwaitCheck(int n) {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, 10s, [&] { return calls_ >= n; });
    }
    void Close() {
        std::lock_guard lock(mutex_);
        closed_ = true;
        changed_.notify_all();
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<bool> answers_;
    int calls_ = 0;
    bool closed_ = false;
};

class ReachabilityMonitorTest : public ::testing::Test {
protected:
    ~ReachabilityMonitorTest() override {
        probe->Close();
        monitor.reset();
    }
    std::shared_ptr<AnsweredProbe> probe = std::make_shared<AnsweredProbe>();
    std::unique_ptr<engine::ReachabilityMonitor> monitor =
        std::make_unique<engine::ReachabilityMonitor>([p = probe] { return p->Check(); }, 1ms);
};

TEST_F(ReachabilityMonitorTest, ASlowFirstCheckLeavesTheNetworkThereAndNeverHoldsTheCaller) {
    ASSERT_TRUE(probe->AwaitCheck(1));
    // The check hangs on its thread; the game's reads answer at once.
    EXPECT_FALSE(monitor->checked());
    EXPECT_TRUE(monitor->reachable());
}

TEST_F(ReachabilityMonitorTest, EachAnswerIsWhatTheGameReadsUntilTheNext) {
    const bool answers[] = {false, false, true, false};
    for (int i = 0; i < static_cast<int>(std::size(answers)); ++i) {
        probe->Answer(answers[i]);
        ASSERT_TRUE(probe->AwaitCheck(i + 2));
        EXPECT_TRUE(monitor->checked());
        EXPECT_EQ(monitor->reachable(), answers[i]) << "after answer " << i;
    }
}

}  // namespace
