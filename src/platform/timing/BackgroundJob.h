#pragma once
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "platform/engine/AsyncOperation.h"
#include "platform/timing/Handoff.h"

namespace timing {

// Work that runs on a thread of its own from the moment it starts, awaited on the main loop
// like any asynchronous operation (co_await engine::Await(job)). It is done, on the main loop,
// once the work has finished, in a lockstep run at its due time (see Handoff). A work that
// throws ends the job with the error's text in error().
class BackgroundJob final : public engine::AsyncOperation {
public:
    // Main loop. `dueAfter`: seconds of run-clock time a lockstep run allows the work.
    static std::shared_ptr<BackgroundJob> Start(std::function<void()> work, double dueAfter);
    // Waits for the work: it holds what it works on.
    ~BackgroundJob() override;
    BackgroundJob(const BackgroundJob&) = delete;
    BackgroundJob& operator=(const BackgroundJob&) = delete;

private:
    BackgroundJob() = default;

    std::string failure_;  // written by the work's thread before it is handed on
    std::unique_ptr<Handoff> handoff_;
    std::thread thread_;
};

}  // namespace timing
