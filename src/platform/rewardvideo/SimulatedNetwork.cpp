/*
 * Plays an ad network with timed tasks: Initialize starts a load, Answer makes a video ready or
 * tries again, Show uses the video up, and Finish frees the screen and starts the next load.
 * Callers and the queue's worker share the flags and the random generator under mutex_. Listeners
 * are called from queued tasks that do not hold mutex_.
 */
#include "platform/rewardvideo/SimulatedNetwork.h"

#include <algorithm>

namespace rewardvideo {

SimulatedNetwork::SimulatedNetwork(NetworkBehaviour behaviour, std::shared_ptr<timing::Clock> clock, std::uint64_t seed)
    : behaviour_(behaviour), clock_(std::move(clock)), random_(seed), queue_(clock_, "Rewarded-video network") {}

SimulatedNetwork::~SimulatedNetwork() { queue_.Stop(); }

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
    const double now = clock_->Now();
    if (!initialized_ || !ready_ || showing_) {
        const ShowError error = !initialized_ ? ShowError::NotInitialized : ShowError::NotReady;
        const std::string message = !initialized_ ? "The network is not initialised" : "No video is ready";
        if (listener)
            At(now, [listener, placementId, error, message] { listener->OnShowFailure(placementId, error, message); });
        return;
    }
    ready_ = false;
    showing_ = true;
    // A failed show reports no start. showing_ is cleared at once and a new load begins from now,
    // since no Finish will follow to do either.
    if (random_.Chance(behaviour_.showFailureRate)) {
        showing_ = false;
        LoadLocked(behaviour_.latencySeconds);
        if (listener)
            At(now, [listener, placementId] {
                listener->OnShowFailure(placementId, ShowError::VideoPlayerError, "The video could not be played");
            });
        return;
    }
    const bool skipped = random_.Chance(behaviour_.skipRate);
    // With the default 20 seconds, a skipped show ends after 6 and its click comes at 3; a full
    // one is clicked at 10.
    const double played = skipped ? behaviour_.showSeconds * 0.3 : behaviour_.showSeconds;
    if (listener) At(now, [listener, placementId] { listener->OnShowStart(placementId); });
    // Without a listener no click draw is made, so passing one or not shifts the random numbers
    // that follow.
    if (listener && random_.Chance(behaviour_.clickRate))
        At(now + played / 2, [listener, placementId] { listener->OnShowClick(placementId); });
    showEndsAt_ = now + played;
    // Posted even when nobody listens: Finish is what clears showing_ and loads the next video.
    At(now + played, [this, placementId, listener, skipped] { Finish(placementId, listener, skipped); });
}

std::optional<double> SimulatedNetwork::ShowingSecondsLeft() const {
    std::lock_guard lock(mutex_);
    if (!showing_) return std::nullopt;
    // The clock can pass the end before the worker has run Finish, hence the floor at zero.
    return std::max(0.0, showEndsAt_ - clock_->Now());
}

void SimulatedNetwork::Finish(std::string placementId, std::shared_ptr<ShowListener> listener, bool skipped) {
    {
        // Released before the listener is called, so OnShowComplete may call IsReady or Show,
        // which lock the same mutex.
        std::lock_guard lock(mutex_);
        showing_ = false;
        LoadLocked(behaviour_.latencySeconds);
    }
    if (listener)
        listener->OnShowComplete(placementId, skipped ? ShowCompletionState::Skipped : ShowCompletionState::Completed);
}

// Call with mutex_ held. At most one load is pending, and none starts while a video is ready.
void SimulatedNetwork::LoadLocked(double delay) {
    if (loading_ || ready_) return;
    loading_ = true;
    At(clock_->Now() + delay, [this] { Answer(); });
}

void SimulatedNetwork::Answer() {
    std::lock_guard lock(mutex_);
    // Cleared first, or LoadLocked below would return early and an empty answer would never be
    // retried.
    loading_ = false;
    if (random_.Chance(behaviour_.fillRate))
        ready_ = true;
    else
        LoadLocked(behaviour_.retrySeconds);
}

void SimulatedNetwork::At(double due, std::function<void()> task) { queue_.Post(due, std::move(task)); }

}  // namespace rewardvideo
