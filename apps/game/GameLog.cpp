#include "GameLog.h"

#include <cstdio>

GameLog::GameLog(const std::filesystem::path& file)
    : path_(file), file_(file, std::ios::app), lines_([this](engine::LogType type, std::string_view line) { Write(type, line); }) {
    if (!file_) std::fprintf(stderr, "brimvale-drive: cannot write the log file %s\n", file.c_str());
    sink_ = engine::Debug::AddSink([this](engine::LogType type, std::string_view line) {
        std::lock_guard lock(mutex_);
        lines_.Add(type, line);
    });
}

void GameLog::Write(engine::LogType type, std::string_view line) {
    const char* prefix = type == engine::LogType::Error ? "error: " : (type == engine::LogType::Warning ? "warning: " : "");
    std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(line.size()), line.data());
    if (!file_) return;
    // Each line is flushed, so a crash keeps it and a full disk shows at once, not at exit.
    file_ << prefix << line << '\n' << std::flush;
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
