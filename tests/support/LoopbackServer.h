#pragma once
#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

// A real HTTP server on 127.0.0.1 at a port the system picks, so parallel test runs never
// collide. Routes go on `server` before Start. A handler that must not answer calls Hold(),
// which returns when the test ends (the server cannot stop while a handler is still busy).
class LoopbackServer {
public:
    httplib::Server server;

    LoopbackServer() = default;
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;
    ~LoopbackServer() {
        Release();
        server.stop();
        if (thread_.joinable()) thread_.join();
    }

    // False when no port could be bound.
    bool Start() {
        port_ = server.bind_to_any_port("127.0.0.1");
        if (port_ <= 0) return false;
        thread_ = std::thread([this] { server.listen_after_bind(); });
        // A stop that comes before the accept loop runs would be lost, and the loop never end.
        while (!server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return true;
    }

    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
    int port() const { return port_; }

    void Hold() {
        std::unique_lock lock(mutex_);
        released_.wait(lock, [this] { return isReleased_; });
    }
    void Release() {
        {
            std::lock_guard lock(mutex_);
            isReleased_ = true;
        }
        released_.notify_all();
    }

private:
    int port_ = 0;
    std::thread thread_;
    std::mutex mutex_;
    std::condition_variable released_;
    bool isReleased_ = false;
};
