#pragma once
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/rewardvideo/Network.h"

namespace rewardvideo {

// The network for tests: ready when the test says so; a show waits until the test starts,
// clicks, fails or completes it. Reports go out at once from the calling thread (Advertisement
// still hands them to the main loop). Safe from any thread.
class ScriptedNetwork final : public Network {
public:
    void Initialize(const std::string& gameId, bool testMode) override;
    bool IsInitialized() const override;
    bool IsReady(const std::string& placementId) const override;
    void Show(const std::string& placementId, std::shared_ptr<ShowListener> listener) override;

    void SetReady(bool ready);
    // Game ids it was initialised with, in order, and placements shown.
    std::vector<std::string> Initializations() const;
    std::vector<std::string> Shows() const;
    // Reports about the latest show; false when there is none or nobody listens.
    bool Start();
    bool Click();
    bool Fail(ShowError error, const std::string& message);
    bool Complete(ShowCompletionState state);

private:
    struct Showing {
        std::string placementId;
        std::shared_ptr<ShowListener> listener;
    };
    bool Latest(Showing& out) const;

    mutable std::mutex mutex_;
    std::vector<std::string> initializations_;
    std::vector<Showing> shows_;
    bool ready_ = false;
};

}  // namespace rewardvideo
