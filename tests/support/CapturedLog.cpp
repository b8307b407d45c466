#include <gtest/gtest.h>

#include <cstdio>
#include <mutex>
#include <string>
#include <vector>

#include "platform/engine/Debug.h"

namespace {

// Every test runs with the game's log captured: a passing test prints only the framework's lines,
// a failing one is followed by what the game logged while it ran (and since the test before it
// ended, so a suite's set-up is included).
class CapturedLog : public ::testing::EmptyTestEventListener {
public:
    void OnTestProgramStart(const ::testing::UnitTest&) override {
        sink_ = engine::Debug::AddSink([this](engine::LogType, std::string_view line) {
            std::lock_guard lock(mutex_);
            lines_.emplace_back(line);
        });
    }
    void OnTestProgramEnd(const ::testing::UnitTest&) override { engine::Debug::RemoveSink(sink_); }

    void OnTestEnd(const ::testing::TestInfo& test) override {
        std::vector<std::string> lines;
        {
            std::lock_guard lock(mutex_);
            lines.swap(lines_);
        }
        if (!test.result()->Failed() || lines.empty()) return;
        std::fprintf(stderr, "--- game log of %s.%s (%zu lines) ---\n", test.test_suite_name(), test.name(),
                     lines.size());
        for (const std::string& line : lines) std::fprintf(stderr, "%s\n", line.c_str());
        std::fprintf(stderr, "--- end of game log ---\n");
    }

private:
    int sink_ = 0;
    std::mutex mutex_;
    std::vector<std::string> lines_;
};

// Installed before main runs; the framework owns the listener from then on.
[[maybe_unused]] const bool installed = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new CapturedLog);
    return true;
}();

}  // namespace
