#include "ads/ConditionalAdRequest.h"

#include "platform/engine/Debug.h"

void ConditionalAdRequest::Raise() {
    if (!OnRequested.HasHandlers()) {
        engine::Debug::Log("Conditional ad show requested (no ads manager in this build)");
        return;
    }
    OnRequested.Raise();
}
