#pragma once
#include "platform/engine/Signal.h"

// Where the end of the VIP pass asks the ads manager to run its start-up routine again, so that
// ads are requested once more. Wired like BannerRemovalRequest: the ads manager subscribes to
// OnRequested; until then the request is only logged.
class AdsRestartRequest {
public:
    static inline engine::Signal<> OnRequested;

    static void Raise();
};
