#pragma once
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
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
    // What one check asks; CheckNow for the machine's own network.
    using Probe = std::function<bool()>;
    static constexpr std::chrono::milliseconds kInterval{1000};

    // The process-wide monitor over CheckNow; its thread starts on first use and ends with the
    // program.
    static ReachabilityMonitor& Shared();

    // A monitor over another probe (a simulated network); its thread starts at once.
    explicit ReachabilityMonitor(Probe probe, std::chrono::milliseconds interval = kInterval);

    bool reachable() const { return reachable_.load(std::memory_order_relaxed); }
    // True once a check has finished.
    bool checked() const { return checked_.load(std::memory_order_relaxed); }

    // The check itself, as the shared monitor's thread runs it.
    static bool CheckNow();

    ReachabilityMonitor(const ReachabilityMonitor&) = delete;
    ReachabilityMonitor& operator=(const ReachabilityMonitor&) = delete;
    ~ReachabilityMonitor();

private:
    void Run();

    Probe probe_;
    std::chrono::milliseconds interval_;
    std::atomic<bool> reachable_{true};
    std::atomic<bool> checked_{false};
    std::mutex mutex_;
    std::condition_variable wake_;
    bool stop_ = false;
    std::thread thread_;  // last: it starts once everything above is set
};

}  // namespace engine
