#include "ads/ConditionalAdRequest.h"

#include "houseads/NewAd.h"
#include "platform/engine/Debug.h"

void ConditionalAdRequest::Raise() {
    if (!OnRequested.HasHandlers()) {
        // Without the network ads, the house ad is the only fallback left.
        engine::Debug::Log("Conditional ad show requested (no ads manager in this build)");
        if (NewAd::adsManager) NewAd::adsManager->ShowFullScreen();
        return;
    }
    OnRequested.Raise();
}
