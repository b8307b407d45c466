// Headless runs of the built game, as a player or a bug report would repeat them.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "platform/prefs/TempDir.h"
#include "support/GameLogLines.h"
#include "support/ToolRun.h"

namespace fs = std::filesystem;
using prefs_test::ReadBytes;
using prefs_test::TempDir;

namespace {

// A run writes its saved data and its stderr.txt into the same dir, so runs that race must not
// share one.
struct Session {
    fs::path dir;
    std::vector<std::string> args;
};

// Starts every run at once, so that they race each other for the machine, and waits for all.
void PlayAtOnce(const std::vector<Session>& runs) {
    std::string script;
    for (const Session& run : runs) {
        fs::create_directories(run.dir);
        std::string command = ToolRun::Quoted(BRIMVALE_DRIVE_EXE) + " --data-dir " + ToolRun::Quoted(run.dir.string());
        for (const std::string& a : run.args) command += " " + ToolRun::Quoted(a);
        // The trailing & puts a run in the background, so the next starts without waiting; two
        // runs give "a & b & wait".
        script += command + " >/dev/null 2>" + ToolRun::Quoted((run.dir / "stderr.txt").string()) + " & ";
    }
    script += "wait";
    // The script already holds quoted words and is quoted again as a whole, because the shell
    // behind std::system must hand it to bash as one argument.
    ASSERT_EQ(std::system(("bash -c " + ToolRun::Quoted(script)).c_str()), 0);
}

std::string SavedState(const fs::path& dir) {
    const ToolRun prefs = ToolRun::Of({"prefs", "list"}, dir);
    EXPECT_EQ(prefs.status, 0) << prefs.err;
    return prefs.out;
}

const std::vector<std::string> kAutoplay = {"--autoplay", "--seconds", "600"};

// args is taken by value, so the shared kAutoplay stays as it is.
std::vector<std::string> With(std::vector<std::string> args, const std::vector<std::string>& more) {
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

TEST(ReproducibleRun, TheSameSeedGivesTheSameSavedStateAndLogOnALoadedMachine) {
    TempDir scratch;
    const std::vector<Session> runs = {
        {scratch.path() / "first", With(kAutoplay, {"--seed", "7"})},
        {scratch.path() / "second", With(kAutoplay, {"--seed", "7"})},
        {scratch.path() / "other", With(kAutoplay, {"--seed", "8"})},
    };
    PlayAtOnce(runs);
    const std::string state = SavedState(runs[0].dir);
    EXPECT_NE(state.find("PassedLevels"), std::string::npos) << "the autoplay won missions:\n" << state;
    EXPECT_EQ(SavedState(runs[1].dir), state);
    const std::vector<std::string> log = GameLogLines(runs[0].dir);
    // Two empty logs would also compare equal, so a log of real length is required before the
    // comparison below.
    ASSERT_GT(log.size(), 100u);
    EXPECT_NE(std::find(log.begin(), log.end(), "seed 7"), log.end());
    EXPECT_EQ(GameLogLines(runs[1].dir), log);

    // Without a differing run, a game that ignored its seed would pass the checks above.
    EXPECT_NE(SavedState(runs[2].dir), state) << "another seed plays another game";
    EXPECT_NE(GameLogLines(runs[2].dir), log);
}

TEST(ReproducibleRun, ARunWithoutASeedPrintsTheOneItChoseAndThatSeedRepeatsIt) {
    TempDir scratch;
    // Both runs get this date, since they start at different real times and only the seed is meant
    // to be left open.
    const std::vector<std::string> args = With(kAutoplay, {"--date", "2026-03-14T15:00:00"});
    const Session unseeded{scratch.path() / "unseeded", args};
    PlayAtOnce({unseeded});
    const std::string err = ReadBytes(unseeded.dir / "stderr.txt");
    std::smatch seed;
    // Group 1 ties the match to a line start and group 2 holds the digits, so "seed 42" on its own
    // line yields "42". The match points into err, which must outlive it.
    ASSERT_TRUE(std::regex_search(err, seed, std::regex(R"((^|\n)seed (\d+)\n)"))) << err;

    const Session repeated{scratch.path() / "repeated", With(args, {"--seed", seed[2].str()})};
    PlayAtOnce({repeated});
    EXPECT_EQ(SavedState(repeated.dir), SavedState(unseeded.dir));
    EXPECT_EQ(GameLogLines(repeated.dir), GameLogLines(unseeded.dir));
}

}  // namespace
