#pragma once
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogType { Log, Warning, Error };

// The game's debug log: plain lines to pluggable sinks. The app installs stderr and a log file;
// tests capture lines with LogCapture.
class Debug {
public:
    using Sink = std::function<void(LogType, std::string_view)>;

    static void Log(std::string_view message);
    static void LogWarning(std::string_view message);
    static void LogError(std::string_view message);

    // Returns an id for RemoveSink. With no sink installed lines go to stderr.
    static int AddSink(Sink sink);
    static void RemoveSink(int id);
    // Silences the stderr fallback (for tests and benchmarks that make a lot of noise).
    static void SetQuiet(bool quiet);
};

// Collects every line logged while it lives.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> Lines() const;
    bool Contains(std::string_view text) const;  // some line contains text
    int Count(std::string_view line) const;      // lines exactly equal to line
    void Clear();

private:
    int sink_ = 0;
    mutable std::mutex mutex_;  // lines may be logged from any thread
    std::vector<std::string> lines_;
};

}  // namespace engine
