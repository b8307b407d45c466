/*
 * Forwards a removal request to its subscribers, and leaves a log line when nobody is subscribed.
 */
#include "ads/BannerRemovalRequest.h"

#include "platform/engine/Debug.h"

void BannerRemovalRequest::Raise() {
    if (!OnRequested.HasHandlers()) {
        engine::Debug::Log("Banner removal requested (no ads manager in this build)");
        return;
    }
    OnRequested.Raise();
}
