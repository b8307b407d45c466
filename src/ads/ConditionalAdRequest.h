#pragma once
#include "platform/engine/Signal.h"

// Where the garage's ad and play-missions actions and the end of every mission ask for the ads
// manager's conditional show. OnRequested lets tests and tallies see each request.
class ConditionalAdRequest {
public:
    static inline engine::Signal<> OnRequested;

    // The live manager's ShowRewardConditional(); without a manager the request is logged.
    static void Raise();
};
