#pragma once
#include "platform/engine/Signal.h"

// Where the garage and the end of a mission ask for the ads manager's conditional full-screen
// show. The ads manager subscribes to OnRequested when it exists; until it is in the game the
// request is logged and goes straight to the last fallback, the full-screen house ad, so the
// places that ask stay wired and testable.
class ConditionalAdRequest {
public:
    static inline engine::Signal<> OnRequested;

    static void Raise();
};
