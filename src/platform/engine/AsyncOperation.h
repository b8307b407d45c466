#pragma once
#include <atomic>
#include <string>

namespace engine {

// Progress of something the engine does over several frames (a scene load, a web request).
class AsyncOperation {
public:
    virtual ~AsyncOperation() = default;

    float progress() const { return progress_.load(); }
    bool isDone() const { return done_.load(); }
    // A scene load holds at 0.9 while this is false.
    bool allowSceneActivation = true;
    // Set when the operation ended without doing its job.
    const std::string& error() const { return error_; }

    void SetProgress(float p) { progress_.store(p); }
    void Complete(std::string error = {}) {
        error_ = std::move(error);
        progress_.store(1.0f);
        done_.store(true);
    }

private:
    std::atomic<float> progress_{0.0f};
    std::atomic<bool> done_{false};
    std::string error_;
};

}  // namespace engine
