#pragma once
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/prefs/TempDir.h"

// Runs the built brimvale-tool on a data directory as a developer would from a shell, and
// gives back its exit status and both outputs.
struct ToolRun {
    int status = -1;
    std::string out;
    std::string err;

    // shellPrefix goes before the command (limits, traps), as in "ulimit -f 100; ".
    static ToolRun Of(const std::vector<std::string>& args, const std::filesystem::path& dataDir,
                      const std::string& shellPrefix = "") {
        const prefs_test::TempDir scratch;
        const std::filesystem::path errFile = scratch.path() / "stderr.txt";
        std::string command = shellPrefix + Quoted(BRIMVALE_TOOL_EXE) + " --data-dir " + Quoted(dataDir.string());
        for (const std::string& a : args) command += " " + Quoted(a);
        command += " 2>" + Quoted(errFile.string());
        ToolRun result;
        FILE* pipe = popen(command.c_str(), "r");
        if (!pipe) return result;
        char buffer[4096];
        for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) result.out.append(buffer, n);
        const int status = pclose(pipe);
        result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        result.err = prefs_test::ReadBytes(errFile);
        return result;
    }

    static std::string Quoted(const std::string& word) {
        std::string q = "'";
        for (char c : word) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
        return q + "'";
    }
};
