/*
 * Records what it is asked to do and leaves the outcome of each show to the caller. Initialize and
 * Show only append to lists under mutex_; Start, Click, Fail and Complete copy the newest entry
 * through Latest and call its listener on the calling thread.
 */
#include "platform/rewardvideo/ScriptedNetwork.h"

namespace rewardvideo {

void ScriptedNetwork::Initialize(const std::string& gameId, bool) {
    std::lock_guard lock(mutex_);
    initializations_.push_back(gameId);
}

bool ScriptedNetwork::IsInitialized() const {
    std::lock_guard lock(mutex_);
    return !initializations_.empty();
}

bool ScriptedNetwork::IsReady(const std::string&) const {
    std::lock_guard lock(mutex_);
    return ready_;
}

void ScriptedNetwork::Show(const std::string& placementId, std::shared_ptr<ShowListener> listener) {
    std::lock_guard lock(mutex_);
    // A show uses up the readiness, so IsReady answers false until SetReady(true). The show is
    // recorded even if nothing was ready.
    ready_ = false;
    shows_.push_back({placementId, std::move(listener)});
}

void ScriptedNetwork::SetReady(bool ready) {
    std::lock_guard lock(mutex_);
    ready_ = ready;
}

std::vector<std::string> ScriptedNetwork::Initializations() const {
    std::lock_guard lock(mutex_);
    return initializations_;
}

std::vector<std::string> ScriptedNetwork::Shows() const {
    std::lock_guard lock(mutex_);
    std::vector<std::string> placements;
    for (const Showing& s : shows_) placements.push_back(s.placementId);
    return placements;
}

// Copies the entry out so that callers report after the lock is released; a listener calling back
// into Show or IsReady would otherwise lock mutex_ twice on one thread.
bool ScriptedNetwork::Latest(Showing& out) const {
    std::lock_guard lock(mutex_);
    if (shows_.empty() || !shows_.back().listener) return false;
    out = shows_.back();
    return true;
}

bool ScriptedNetwork::Start() {
    Showing s;
    if (!Latest(s)) return false;
    s.listener->OnShowStart(s.placementId);
    return true;
}

bool ScriptedNetwork::Click() {
    Showing s;
    if (!Latest(s)) return false;
    s.listener->OnShowClick(s.placementId);
    return true;
}

bool ScriptedNetwork::Fail(ShowError error, const std::string& message) {
    Showing s;
    if (!Latest(s)) return false;
    s.listener->OnShowFailure(s.placementId, error, message);
    return true;
}

bool ScriptedNetwork::Complete(ShowCompletionState state) {
    Showing s;
    if (!Latest(s)) return false;
    s.listener->OnShowComplete(s.placementId, state);
    return true;
}

}  // namespace rewardvideo
