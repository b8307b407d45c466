#pragma once
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string_view>

#include "RepeatedLines.h"

// The game's log: every debug line goes to stderr and is appended to the log file in the data
// directory, so a player's session can be read back afterwards. A line repeated straight after
// itself is written once, with a count.
class GameLog {
public:
    explicit GameLog(const std::filesystem::path& file);
    ~GameLog();
    GameLog(const GameLog&) = delete;
    GameLog& operator=(const GameLog&) = delete;

private:
    void Write(engine::LogType type, std::string_view line);

    std::mutex mutex_;
    std::filesystem::path path_;
    std::ofstream file_;
    RepeatedLines lines_;
    int sink_ = 0;
};
