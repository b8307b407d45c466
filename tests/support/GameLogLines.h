#pragma once
#include <filesystem>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "platform/prefs/TempDir.h"

// The game's log in a data directory, line by line, without a time stamp in front should the
// log carry them: what two runs that play alike must have in common.
inline std::vector<std::string> GameLogLines(const std::filesystem::path& dataDir) {
    static const std::regex stamp(R"(^\[?\d[\d:.\-T ]*\]?\s*)");
    std::istringstream text(prefs_test::ReadBytes(dataDir / "brimvale-drive.log"));
    std::vector<std::string> lines;
    for (std::string line; std::getline(text, line);) lines.push_back(std::regex_replace(line, stamp, ""));
    return lines;
}
