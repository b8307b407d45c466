/*
 * Decides whether the machine has a network by comparing the interfaces that are up with those
 * named in the Linux routing tables. A background thread repeats the probe and stores its answer
 * in atomics, which readers load without taking the mutex. The mutex and condition variable serve
 * only to stop the thread.
 */
#include "platform/engine/ReachabilityMonitor.h"

#include <ifaddrs.h>
#include <net/if.h>

#include <chrono>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <utility>

namespace engine {

namespace {

std::set<std::string> InterfacesUp() {
    std::set<std::string> up;
    ifaddrs* list = nullptr;
    // On failure the set is empty, which CheckNow reports as no network.
    if (getifaddrs(&list) != 0) return up;
    for (ifaddrs* a = list; a; a = a->ifa_next) {
        if (!a->ifa_addr || !(a->ifa_flags & IFF_UP) || !(a->ifa_flags & IFF_RUNNING)) continue;
        if (a->ifa_flags & IFF_LOOPBACK) continue;
        // The list has an entry per address, so one interface may come up several times; the set
        // keeps it once.
        up.insert(a->ifa_name);
    }
    freeifaddrs(list);
    return up;
}

// The interfaces named by the routing tables (IPv4, then IPv6); nullopt-like empty result with
// `readable` false when neither table can be read (then the interface check decides alone).
std::set<std::string> RoutedInterfaces(bool& readable) {
    std::set<std::string> routed;
    readable = false;
    if (std::ifstream v4("/proc/net/route"); v4) {
        readable = true;
        std::string line;
        std::getline(v4, line);  // header
        while (std::getline(v4, line)) {
            std::istringstream fields(line);
            std::string iface;
            if (fields >> iface) routed.insert(iface);
        }
    }
    if (std::ifstream v6("/proc/net/ipv6_route"); v6) {
        readable = true;
        std::string line;
        while (std::getline(v6, line)) {
            std::istringstream fields(line);
            std::string field, iface;
            // The device name is the tenth field of a line, so after ten reads iface holds it.
            for (int i = 0; i < 10 && fields >> field; ++i) iface = field;
            if (!iface.empty() && iface != "lo") routed.insert(iface);
        }
    }
    return routed;
}

}  // namespace

ReachabilityMonitor& ReachabilityMonitor::Shared() {
    static ReachabilityMonitor monitor(CheckNow);
    return monitor;
}

bool ReachabilityMonitor::CheckNow() {
    const std::set<std::string> up = InterfacesUp();
    if (up.empty()) return false;
    bool readable = false;
    const std::set<std::string> routed = RoutedInterfaces(readable);
    // Without any routing table an interface that is up is enough.
    if (!readable) return true;
    for (const std::string& name : up)
        if (routed.count(name)) return true;
    return false;
}

ReachabilityMonitor::ReachabilityMonitor(Probe probe, std::chrono::milliseconds interval)
    : probe_(std::move(probe)), interval_(interval), thread_([this] { Run(); }) {}

ReachabilityMonitor::~ReachabilityMonitor() {
    {
        // Setting the flag under the mutex keeps it from falling between the thread's test of
        // stop_ and its sleep, where the wake-up would be lost.
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    wake_.notify_all();
    // Waits for a probe already under way, so destruction can take as long as that probe does.
    thread_.join();
}

void ReachabilityMonitor::Run() {
    std::unique_lock lock(mutex_);
    while (!stop_) {
        // The probe may be slow, so it runs unlocked and the destructor can set stop_ meanwhile.
        lock.unlock();
        reachable_.store(probe_(), std::memory_order_relaxed);
        checked_.store(true, std::memory_order_relaxed);
        lock.lock();
        // The predicate ignores spurious wake-ups and ends the wait early on a stop, rather than
        // after the full interval.
        wake_.wait_for(lock, interval_, [this] { return stop_; });
    }
}

}  // namespace engine
