/*
 * A thread-local pointer names the innermost living buffer on each thread. Construction pushes a
 * buffer and destruction restores the one before it, so buffers must end in the reverse order of
 * their making. Keep appends to the current one, and Replay sends lines on through Debug.
 */
#include "platform/engine/ThreadLogBuffer.h"

namespace engine {

namespace {
thread_local ThreadLogBuffer* current = nullptr;
}  // namespace

ThreadLogBuffer::ThreadLogBuffer() : previous_(current) { current = this; }

ThreadLogBuffer::~ThreadLogBuffer() { current = previous_; }

std::vector<ThreadLogBuffer::Line> ThreadLogBuffer::Take() { return std::move(lines_); }

void ThreadLogBuffer::Replay(const std::vector<Line>& lines) {
    for (const auto& [type, message] : lines) {
        switch (type) {
            case LogType::Log: Debug::Log(message); break;
            case LogType::Warning: Debug::LogWarning(message); break;
            case LogType::Error: Debug::LogError(message); break;
        }
    }
}

bool ThreadLogBuffer::Keep(LogType type, std::string_view message) {
    // With no buffer on this thread nothing is stored, and false tells the caller so.
    if (!current) return false;
    current->lines_.emplace_back(type, std::string(message));
    return true;
}

}  // namespace engine
