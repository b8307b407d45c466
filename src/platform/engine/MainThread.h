#pragma once
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

// The queue through which other threads hand work to the game: any thread may Post; the frame
// loop runs everything queued at the start of each frame, in posting order.
class MainThread {
public:
    static void Post(std::function<void()> work);
    // Runs what was queued before the call; work posted while it runs waits for the next frame.
    static void RunPending();
    static size_t PendingCount();
    static void Clear();
    // The thread that runs the frame loop (the one that first called RunPending or MarkCurrent).
    static void MarkCurrent();
    static bool IsCurrent();
};

}  // namespace engine
