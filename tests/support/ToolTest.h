/*
 * Runs a command-line program through the shell and hands a test its exit status and both outputs.
 * SetUp makes the data directory inside a scratch directory; Tool then sends each output stream to
 * a file beside it and reads both back once the command ends. SetUp must come first, as every path
 * in the command is built from dir_.
 */
#pragma once
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/ScratchDir.h"

// Runs brimvale-tool as a developer would, against a private data directory and without the
// pass-phrase variable, so only what the test sets up decides the settings.
class ToolTest : public ::testing::Test {
protected:
    struct ToolRun {
        int status = -1;
        std::string out;
        std::string err;
    };

    void SetUp() override {
        dir_ = scratch_.path();
        std::filesystem::create_directories(dir_ / "data");
    }

    ToolRun Tool(const std::vector<std::string>& args) {
        std::string command = "env -u BRIMVALE_SETTING_PROTECTED_STRINGS_PASS_PHRASE " + Quoted(BRIMVALE_TOOL_EXE) +
                              " --data-dir " + Quoted((dir_ / "data").string());
        for (const auto& a : args) command += " " + Quoted(a);
        command += " >" + Quoted((dir_ / "out").string()) + " 2>" + Quoted((dir_ / "err").string());
        ToolRun run;
        const int raw = std::system(command.c_str());
        // std::system returns a wait status, not the exit code, so it is unpacked here; -1 means
        // the command did not exit normally.
        run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        run.out = Slurp(dir_ / "out");
        run.err = Slurp(dir_ / "err");
        return run;
    }

    static std::string Slurp(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

    test_support::ScratchDir scratch_{"tool"};
    std::filesystem::path dir_;

private:
    static std::string Quoted(const std::string& arg) {
        std::string q = "'";
        // A single-quoted shell word cannot hold a single quote, so the word is closed, an escaped
        // quote added and the word reopened: it's becomes 'it'\''s'.
        for (char c : arg) q += (c == '\'') ? std::string("'\\''") : std::string(1, c);
        return q + "'";
    }
};
