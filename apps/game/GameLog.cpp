/*
 * Moves the older log files up by one age, opens a fresh file for this run and registers a sink
 * with engine::Debug. A line goes from that sink, under mutex_, through lines_, which folds
 * repeats, to Write, which sends it to standard error and the file. Closing takes the sink away
 * before the last count is flushed.
 */
#include "GameLog.h"

#include <chrono>
#include <cstdio>
#include <ctime>

namespace {

// "2026-01-05 09:00:00.125 ": the wall clock, to the millisecond, as the player lived the run.
std::string TimeStamp() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    const auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm local{};
    localtime_r(&seconds, &local);
    char text[40];
    const size_t n = std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    std::snprintf(text + n, sizeof text - n, ".%03d ", static_cast<int>(millis));
    return text;
}

}  // namespace

std::filesystem::path GameLog::RunFile(const std::filesystem::path& directory, int age) {
    return age == 0 ? directory / kFile : directory / ("brimvale-drive." + std::to_string(age) + ".log");
}

// Works from the oldest down, so that no rename lands on a log still to be moved: with kRunsKept
// 5, age 4 is removed, then 3 becomes 4, and so on until 0 becomes 1. Errors only land in ec, and
// the run goes on regardless.
void GameLog::MakeRoom(const std::filesystem::path& directory) {
    std::error_code ec;
    std::filesystem::create_directories(directory, ec);
    std::filesystem::remove(RunFile(directory, kRunsKept - 1), ec);
    for (int age = kRunsKept - 2; age >= 0; --age)
        if (std::filesystem::exists(RunFile(directory, age), ec))
            std::filesystem::rename(RunFile(directory, age), RunFile(directory, age + 1), ec);
}

GameLog::GameLog(const std::filesystem::path& directory, const std::string& header)
    : path_(RunFile(directory, 0)), lines_([this](engine::LogType type, std::string_view line) { Write(type, line); }) {
    MakeRoom(directory);
    file_.open(path_, std::ios::trunc);
    if (!file_)
        std::fprintf(stderr, "brimvale-drive: cannot write the log file %s\n", path_.c_str());
    else
        file_ << TimeStamp() << header << '\n' << std::flush;
    sink_ = engine::Debug::AddSink([this](engine::LogType type, std::string_view line) {
        std::lock_guard lock(mutex_);
        lines_.Add(type, line);
    });
}

void GameLog::Write(engine::LogType type, std::string_view line) {
    const char* prefix =
        type == engine::LogType::Error ? "error: " : (type == engine::LogType::Warning ? "warning: " : "");
    // A string_view need not end in a null, hence the explicit length.
    std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(line.size()), line.data());
    // A stream that failed stays failed, so the notice below comes once and later lines stop here.
    if (!file_) return;
    // Each line is flushed, so a crash keeps it and a full disk shows at once, not at exit.
    file_ << TimeStamp() << prefix << line << '\n' << std::flush;
    if (!file_)
        std::fprintf(stderr, "brimvale-drive: cannot write the log file %s any more; lines go to standard error only\n",
                     path_.c_str());
}

GameLog::~GameLog() {
    engine::Debug::RemoveSink(sink_);
    std::lock_guard lock(mutex_);
    lines_.Flush();
    file_.flush();
}
