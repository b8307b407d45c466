/*
 * Runs work on its own thread through a Handoff, whose callback completes the job.
 */
#include "platform/timing/BackgroundJob.h"

#include <exception>

namespace timing {

std::shared_ptr<BackgroundJob> BackgroundJob::Start(std::function<void()> work, double dueAfter) {
    std::shared_ptr<BackgroundJob> job(new BackgroundJob());
    // A bare pointer: a shared one kept in the job's own handoff_ would stop the job from ever
    // being freed.
    BackgroundJob* self = job.get();
    // Made before the thread, which uses it at once.
    job->handoff_ = std::make_unique<Handoff>(dueAfter, [self] { self->Complete(self->failure_); });
    job->thread_ = std::thread([self, work = std::move(work)] {
        self->handoff_->Run([&] {
            try {
                work();
            } catch (const std::exception& e) {
                self->failure_ = e.what();
            }
        });
    });
    return job;
}

BackgroundJob::~BackgroundJob() {
    if (thread_.joinable()) thread_.join();
}

}  // namespace timing
