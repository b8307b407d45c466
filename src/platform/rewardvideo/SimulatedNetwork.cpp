#include "platform/rewardvideo/SimulatedNetwork.h"

#include <algorithm>
#include <chrono>

#include "platform/engine/Debug.h"

namespace rewardvideo {

namespace {

SimulatedNetwork::Now SteadyNow() {
    const auto start = std::chrono::steady_clock::now();
    return [start] { return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(); };
}

// A clock the caller moves gives no signal when it moves, so a due task is looked for this often.
constexpr auto kPollPeriod = std::chrono::milliseconds(2);

}  // namespace

SimulatedNetwork::SimulatedNetwork(NetworkBehaviour behaviour, Now now, std::uint64_t seed)
    : behaviour_(behaviour), now_(now ? std::move(now) : SteadyNow()), random_(seed), worker_([this] { Run(); }) {}

SimulatedNetwork::~SimulatedNetwork() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    worker_.join();
}

void SimulatedNetwork::Initialize(const std::string& gameId, bool) {
    std::lock_guard lock(mutex_);
    if (initialized_) return;
    initialized_ = true;
    gameId_ = gameId;
    LoadLocked(behaviour_.latencySeconds);
}

bool SimulatedNetwork::IsInitialized() const {
    std::lock_guard lock(mutex_);
    return initialized_;
}

bool SimulatedNetwork::IsReady(const std::string&) const {
    std::lock_guard lock(mutex_);
    return ready_ && !showing_;
}

std::string SimulatedNetwork::GameId() const {
    std::lock_guard lock(mutex_);
    return gameId_;
}

void SimulatedNetwork::Show(const std::string& placementId, std::shared_ptr<ShowListener> listener) {
    std::lock_guard lock(mutex_);
    const double now = now_();
    if (!initialized_ || !ready_ || showing_) {
        const ShowError error = !initialized_ ? ShowError::NotInitialized : ShowError::NotReady;
        const std::string message = !initialized_ ? "The network is not initialised" : "No video is ready";
        if (listener) At(now, [listener, placementId, error, message] { listener->OnShowFailure(placementId, error, message); });
        return;
    }
    ready_ = false;
    showing_ = true;
    if (Chance(behaviour_.showFailureRate)) {
        showing_ = false;
        LoadLocked(behaviour_.latencySeconds);
        if (listener)
            At(now, [listener, placementId] {
                listener->OnShowFailure(placementId, ShowError::VideoPlayerError, "The video could not be played");
            });
        return;
    }
    const bool skipped = Chance(behaviour_.skipRate);
    const double played = skipped ? behaviour_.showSeconds * 0.3 : behaviour_.showSeconds;
    if (listener) At(now, [listener, placementId] { listener->OnShowStart(placementId); });
    if (listener && Chance(behaviour_.clickRate)) At(now + played / 2, [listener, placementId] { listener->OnShowClick(placementId); });
    showEndsAt_ = now + played;
    At(now + played, [this, placementId, listener, skipped] { Finish(placementId, listener, skipped); });
}

std::optional<double> SimulatedNetwork::ShowingSecondsLeft() const {
    std::lock_guard lock(mutex_);
    if (!showing_) return std::nullopt;
    return std::max(0.0, showEndsAt_ - now_());
}

void SimulatedNetwork::Finish(std::string placementId, std::shared_ptr<ShowListener> listener, bool skipped) {
    {
        std::lock_guard lock(mutex_);
        showing_ = false;
        LoadLocked(behaviour_.latencySeconds);
    }
    if (listener) listener->OnShowComplete(placementId, skipped ? ShowCompletionState::Skipped : ShowCompletionState::Completed);
}

void SimulatedNetwork::LoadLocked(double delay) {
    if (loading_ || ready_) return;
    loading_ = true;
    At(now_() + delay, [this] { Answer(); });
}

void SimulatedNetwork::Answer() {
    std::lock_guard lock(mutex_);
    loading_ = false;
    if (Chance(behaviour_.fillRate)) ready_ = true;
    else LoadLocked(behaviour_.retrySeconds);
}

bool SimulatedNetwork::Chance(double rate) {
    return random_.Chance(rate);
}

void SimulatedNetwork::At(double due, std::function<void()> task) {
    tasks_.emplace(due, std::move(task));
    wake_.notify_all();
}

bool SimulatedNetwork::DueLocked() const { return !tasks_.empty() && tasks_.begin()->first <= now_(); }

void SimulatedNetwork::WaitUntilIdle() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return stopping_ || (!running_ && !DueLocked()); });
}

void SimulatedNetwork::Run() {
    std::unique_lock lock(mutex_);
    while (!stopping_) {
        if (!DueLocked()) {
            idle_.notify_all();
            if (tasks_.empty()) wake_.wait(lock);
            else wake_.wait_for(lock, kPollPeriod);
            continue;
        }
        auto next = tasks_.begin();
        std::function<void()> task = std::move(next->second);
        tasks_.erase(next);
        running_ = true;
        lock.unlock();
        try {
            task();
        } catch (const std::exception& e) {
            engine::Debug::LogError(std::string("Rewarded-video network task failed: ") + e.what());
        }
        lock.lock();
        running_ = false;
    }
    idle_.notify_all();
}

}  // namespace rewardvideo
