#pragma once
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace engine {

// Watches whether the machine has a network: a non-loopback interface that is up and running
// and has a route. Asking the operating system can be slow (a busy netlink, a hung /proc), so
// the check runs on a thread of its own once a second and the game only reads the latest
// answer; a frame never waits for it. Until the first answer the network counts as there, so a
// slow first check does not flash an offline notice.
class ReachabilityMonitor {
public:
    // The process-wide monitor; its thread starts on first use and ends with the program.
    static ReachabilityMonitor& Shared();

    bool reachable() const { return reachable_.load(std::memory_order_relaxed); }
    // True once a check has finished.
    bool checked() const { return checked_.load(std::memory_order_relaxed); }

    // The check itself, as the thread runs it.
    static bool CheckNow();

    ReachabilityMonitor(const ReachabilityMonitor&) = delete;
    ReachabilityMonitor& operator=(const ReachabilityMonitor&) = delete;
    ~ReachabilityMonitor();

private:
    ReachabilityMonitor();
    void Run();

    std::atomic<bool> reachable_{true};
    std::atomic<bool> checked_{false};
    std::mutex mutex_;
    std::condition_variable wake_;
    bool stop_ = false;
    std::thread thread_;
};

}  // namespace engine
