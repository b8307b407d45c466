#pragma once
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/Debug.h"

namespace engine {

// While it lives, the lines logged on its thread are kept in it instead of reaching the sinks.
// Work done on another thread logs into one, and its lines are logged on the main loop when its
// result is taken up there, so the log reads the same however fast the thread was. One per
// thread at a time; made and taken on that thread.
class ThreadLogBuffer {
public:
    using Line = std::pair<LogType, std::string>;

    ThreadLogBuffer();
    ~ThreadLogBuffer();
    ThreadLogBuffer(const ThreadLogBuffer&) = delete;
    ThreadLogBuffer& operator=(const ThreadLogBuffer&) = delete;

    std::vector<Line> Take();
    // Logs the lines on the calling thread, in order.
    static void Replay(const std::vector<Line>& lines);

    // For Debug: keeps the line when this thread has a buffer.
    static bool Keep(LogType type, std::string_view message);

private:
    std::vector<Line> lines_;
    ThreadLogBuffer* previous_;
};

}  // namespace engine
