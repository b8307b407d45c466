/*
 * Passes a restart request on to the subscribed handlers, or logs it when there are none.
 */
#include "ads/AdsRestartRequest.h"

#include "platform/engine/Debug.h"

void AdsRestartRequest::Raise() {
    if (!OnRequested.HasHandlers()) {
        engine::Debug::Log("Ads restart requested (no ads manager in this build)");
        return;
    }
    OnRequested.Raise();
}
