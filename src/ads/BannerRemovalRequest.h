#pragma once
#include "platform/engine/Signal.h"

// Where a purchase asks the ads manager to destroy its "default" banner and every rectangle
// banner (ads were removed). The ads manager subscribes to OnRequested when it exists; until it
// is in the game the request is only logged, so the places that ask stay wired and testable.
class BannerRemovalRequest {
public:
    static inline engine::Signal<> OnRequested;

    static void Raise();
};
