#pragma once
#include <functional>
#include <memory>

#include "platform/timing/Clock.h"

namespace timing {

// The one clock of the run's services: the simulated networks, the store, web requests and work
// moved off the main loop all keep it. The game installs its game clock (a ManualClock it moves
// after each frame) when it runs on the virtual clock; otherwise, and until then, it is real
// time. Any thread.
class RunClock {
public:
    // nullptr: real time again. Whatever was waiting to be handed on is dropped.
    static void Install(std::shared_ptr<Clock> clock);
    static std::shared_ptr<Clock> Current();
    static bool Lockstep() { return Current()->Lockstep(); }
    // Runs `task` on the run clock's own worker once `due` has come; in lockstep the clock's
    // move waits for it. Handoff uses it to hand other-thread work on at its due time.
    static void At(double due, std::function<void()> task);
};

}  // namespace timing
