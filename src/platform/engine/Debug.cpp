/*
 * Hands a log line to ThreadLogBuffer first, which may keep it; otherwise the line goes to every
 * installed sink, or to stderr when there is none. The sink list, the id counter and the quiet
 * flag share one mutex. LogCapture is itself such a sink, installed for exactly as long as it
 * lives, with a separate mutex for its lines.
 */
#include "platform/engine/Debug.h"

#include <cstdio>
#include <mutex>

#include "platform/engine/ThreadLogBuffer.h"

namespace engine {

namespace {
struct Sinks {
    std::mutex mutex;
    std::vector<std::pair<int, Debug::Sink>> list;
    int nextId = 1;
    bool quiet = false;
};
Sinks& State() {
    static Sinks s;
    return s;
}

void Emit(LogType type, std::string_view message) {
    if (ThreadLogBuffer::Keep(type, message)) return;
    Sinks& s = State();
    std::vector<Debug::Sink> sinks;
    bool quiet;
    {
        // The sinks are copied under the lock and called after it is released, so a sink may log,
        // add or remove sinks without a deadlock.
        std::lock_guard lock(s.mutex);
        for (auto& [id, sink] : s.list) sinks.push_back(sink);
        quiet = s.quiet;
    }
    if (sinks.empty()) {
        if (!quiet) std::fprintf(stderr, "%.*s\n", static_cast<int>(message.size()), message.data());
        return;
    }
    for (auto& sink : sinks) sink(type, message);
}
}  // namespace

void Debug::Log(std::string_view message) { Emit(LogType::Log, message); }
void Debug::LogWarning(std::string_view message) { Emit(LogType::Warning, message); }
void Debug::LogError(std::string_view message) { Emit(LogType::Error, message); }

int Debug::AddSink(Sink sink) {
    Sinks& s = State();
    std::lock_guard lock(s.mutex);
    // Ids count up and are not handed out again, so removing one twice does nothing the second
    // time.
    int id = s.nextId++;
    s.list.emplace_back(id, std::move(sink));
    return id;
}

void Debug::RemoveSink(int id) {
    Sinks& s = State();
    std::lock_guard lock(s.mutex);
    std::erase_if(s.list, [id](const auto& e) { return e.first == id; });
}

void Debug::SetQuiet(bool quiet) {
    Sinks& s = State();
    std::lock_guard lock(s.mutex);
    s.quiet = quiet;
}

LogCapture::LogCapture() {
    sink_ = Debug::AddSink([this](LogType, std::string_view line) {
        std::lock_guard lock(mutex_);
        lines_.emplace_back(line);
    });
}

std::vector<std::string> LogCapture::Lines() const {
    std::lock_guard lock(mutex_);
    return lines_;
}

void LogCapture::Clear() {
    std::lock_guard lock(mutex_);
    lines_.clear();
}

LogCapture::~LogCapture() { Debug::RemoveSink(sink_); }

bool LogCapture::Contains(std::string_view text) const {
    std::lock_guard lock(mutex_);
    for (const auto& l : lines_)
        if (l.find(text) != std::string::npos) return true;
    return false;
}

int LogCapture::Count(std::string_view line) const {
    std::lock_guard lock(mutex_);
    int n = 0;
    // Whole lines only: with "a", "ab", "a" logged, Count("a") is 2.
    for (const auto& l : lines_) n += (l == line);
    return n;
}

}  // namespace engine
