#pragma once
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <string_view>

#include "RepeatedLines.h"

// The game's log: every debug line goes to stderr and, with its time of day, to this run's log
// file, so a player's session can be read back afterwards. Each run starts a file of its own
// (kFile, opened by `header`: the version and the seed); the last kRunsKept runs stay in the
// directory, the older ones as brimvale-drive.1.log (the run before) to brimvale-drive.4.log. A
// line repeated straight after itself is written once, with a count.
class GameLog {
public:
    static constexpr const char* kFile = "brimvale-drive.log";
    static constexpr int kRunsKept = 5;

    GameLog(const std::filesystem::path& directory, const std::string& header);
    ~GameLog();
    GameLog(const GameLog&) = delete;
    GameLog& operator=(const GameLog&) = delete;

    // The file of the run `age` runs ago in `directory` (0: this one).
    static std::filesystem::path RunFile(const std::filesystem::path& directory, int age);

private:
    static void MakeRoom(const std::filesystem::path& directory);
    void Write(engine::LogType type, std::string_view line);

    std::mutex mutex_;
    std::filesystem::path path_;
    std::ofstream file_;
    RepeatedLines lines_;
    int sink_ = 0;
};
