#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "platform/adsdk/AdNetwork.h"

namespace adsdk {

// The network for tests: nothing happens until the test says so. Loads wait until the test
// fills or fails them; a shown ad stays shown until the test presents, rewards, pays or
// dismisses it. Reports go out at once from the calling thread (the SDK still hands them to
// the main loop). Safe from any thread.
class ScriptedAdNetwork final : public AdNetwork {
public:
    void Load(const LoadRequest& request, std::shared_ptr<AdListener> listener) override;
    void Show(const std::string& adId) override;
    void Release(const std::string& adId) override;

    // Every load asked for, in order, and those not answered yet.
    std::vector<LoadRequest> Loads() const;
    std::vector<LoadRequest> PendingLoads() const;
    // Answers the oldest pending load (of adUnitId, when given). Fill returns the new ad's id,
    // empty when no load was pending; Fail returns whether one was.
    std::string Fill(const std::string& adUnitId = {});
    bool Fail(const std::string& message, const std::string& adUnitId = {}, int code = AdError::kNoFill);

    // Ad ids in the order they were shown.
    std::vector<std::string> Shows() const;
    std::string LastShown() const;
    bool IsReleased(const std::string& adId) const;

    // Reports about a filled ad. For a banner, Present and Dismiss are its opening and closing.
    void Present(const std::string& adId);
    void FailToPresent(const std::string& adId, const std::string& message, int code = AdError::kInternalError);
    void EarnReward(const std::string& adId, const Reward& reward = {"coins", 10});
    void Pay(const std::string& adId, const AdValue& value);
    void Dismiss(const std::string& adId);

private:
    struct Pending {
        LoadRequest request;
        std::shared_ptr<AdListener> listener;
    };
    std::shared_ptr<AdListener> ListenerOf(const std::string& adId) const;
    bool TakePending(const std::string& adUnitId, Pending& out);

    mutable std::mutex mutex_;
    std::vector<LoadRequest> loads_;
    std::vector<Pending> pending_;
    std::map<std::string, std::shared_ptr<AdListener>> ads_;
    std::set<std::string> released_;
    std::vector<std::string> shows_;
    std::uint64_t lastAd_ = 0;
};

}  // namespace adsdk
