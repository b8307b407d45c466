#pragma once
#include <filesystem>
#include <fstream>
#include <mutex>

// The game's log: every debug line goes to stderr and is appended to the log file in the data
// directory, so a player's session can be read back afterwards.
class GameLog {
public:
    explicit GameLog(const std::filesystem::path& file);
    ~GameLog();
    GameLog(const GameLog&) = delete;
    GameLog& operator=(const GameLog&) = delete;

private:
    std::mutex mutex_;
    std::ofstream file_;
    int sink_ = 0;
};
