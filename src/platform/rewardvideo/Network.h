#pragma once
#include <memory>
#include <string>

#include "platform/rewardvideo/ShowListener.h"

namespace rewardvideo {

// The rewarded-video network behind Advertisement: the simulated one, or a test's own.
// Initialize, IsReady and Show are called on the main loop; the listener may be called on any
// thread (Advertisement posts its calls to the main loop).
class Network {
public:
    virtual ~Network() = default;
    virtual void Initialize(const std::string& gameId, bool testMode) = 0;
    virtual bool IsInitialized() const = 0;
    virtual bool IsReady(const std::string& placementId) const = 0;
    // listener may be null: nobody wants to know how the show went.
    virtual void Show(const std::string& placementId, std::shared_ptr<ShowListener> listener) = 0;
};

}  // namespace rewardvideo
