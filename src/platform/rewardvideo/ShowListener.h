#pragma once
#include <string>

namespace rewardvideo {

// How a shown video ended: the player skipped it, watched it to the end, or the network could
// not tell.
enum class ShowCompletionState { Skipped, Completed, Unknown };

enum class ShowError { NotInitialized, NotReady, VideoPlayerError, InternalError };

// Receives what happens to one show. Advertisement hands every call to the main loop.
class ShowListener {
public:
    virtual ~ShowListener() = default;
    virtual void OnShowStart(const std::string& placementId) = 0;
    virtual void OnShowClick(const std::string& placementId) = 0;
    virtual void OnShowFailure(const std::string& placementId, ShowError error, const std::string& message) = 0;
    virtual void OnShowComplete(const std::string& placementId, ShowCompletionState state) = 0;
};

}  // namespace rewardvideo
