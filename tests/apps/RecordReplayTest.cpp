// Sessions recorded with --record and played again with --replay, through the built game.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "platform/prefs/SqliteStorage.h"
#include "platform/prefs/TempDir.h"
#include "support/GameLogLines.h"
#include "support/ToolRun.h"

namespace fs = std::filesystem;
using prefs_test::ReadBytes;
using prefs_test::TempDir;

namespace {

struct Outcome {
    int status = -1;
    std::string err;
};

Outcome Game(const std::vector<std::string>& args, const fs::path& scratch) {
    std::string command = ToolRun::Quoted(BRIMVALE_DRIVE_EXE);
    for (const std::string& a : args) command += " " + ToolRun::Quoted(a);
    const fs::path errFile = scratch / "stderr.txt";
    const int raw = std::system(
        ("bash -c " + ToolRun::Quoted(command + " >/dev/null 2>" + ToolRun::Quoted(errFile.string()))).c_str());
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, ReadBytes(errFile)};
}

std::string SavedState(const fs::path& dir) { return ToolRun::Of({"prefs", "list"}, dir).out; }

class RecordReplayTest : public ::testing::Test {
protected:
    TempDir scratch;
    fs::path played = scratch.path() / "played";
    fs::path again = scratch.path() / "again";
    fs::path recording = scratch.path() / "session.rec";

    RecordReplayTest() {
        fs::create_directories(played);
        fs::create_directories(again);
        // A player with a balance and a name, and settings of their own: the starting state.
        { prefs::SqliteStorage(played / "prefs.sqlite3").SetInt("Coins", 4321); }
        { prefs::SqliteStorage(played / "prefs.sqlite3").SetString("ZVBCCUSER", "Robin"); }
        std::ofstream(played / "settings.json") << R"({"store": {"simulated": {"latency_seconds": "0.5"}}})";
    }
    void Record(const std::string& seconds) {
        const Outcome r =
            Game({"--seconds", seconds, "--data-dir", played.string(), "--record", recording.string()}, scratch.path());
        ASSERT_EQ(r.status, 0) << r.err;
    }
};

TEST_F(RecordReplayTest, ASessionPlaysAgainFromItsStartingStateToTheSameSavedStateAndLog) {
    // A coin pack bought at the store while the game was not running: the session's store
    // account holds it, unconfirmed, and the game grants it as it starts.
    const ToolRun bought = ToolRun::Of({"store", "buy", "com.brimvale.coinspackstarter"}, played);
    ASSERT_EQ(bought.status, 0) << bought.err;
    Record("20");
    const Outcome r = Game({"--replay", recording.string(), "--data-dir", again.string()}, scratch.path());
    ASSERT_EQ(r.status, 0) << r.err;
    const std::string state = SavedState(played);
    EXPECT_NE(state.find("iap_granted_T"), std::string::npos) << "the pack was granted:\n" << state;
    EXPECT_EQ(state.find("Coins\tint\t4321"), std::string::npos) << state;
    EXPECT_EQ(SavedState(again), state);
    EXPECT_EQ(ReadBytes(again / "settings.json"), ReadBytes(played / "settings.json"));
    const std::vector<std::string> log = GameLogLines(played);
    ASSERT_GT(log.size(), 10u);
    EXPECT_EQ(GameLogLines(again), log);
}

// A new player answers the consent dialog, registers, drives off into a mission and comes back,
// all through the pointer and the keys (the player-action script's hands): the replay, with no
// script, plays the same input from the recording and ends in the same saved state.
TEST_F(RecordReplayTest, AScriptedPlayersSessionReplaysWithoutTheScriptToTheSameSavedState) {
    fs::remove(played / "prefs.sqlite3");
    const fs::path script = scratch.path() / "player.txt";
    std::ofstream(script) << R"(press "ACCEPT TERMS"
press "ACCEPT PRIVACY POLICY"
press "Your name"
type "Robin\n"
press "Avatar1"
press "CONFIRM"
wait 3
press "LET'S DRIVE"
press "PLAY"
wait 20
)";
    const Outcome r = Game({"--ui-script", script.string(), "--seconds", "40", "--data-dir", played.string(),
                            "--record", recording.string()},
                           scratch.path());
    ASSERT_EQ(r.status, 0) << r.err;
    const std::string state = SavedState(played);
    ASSERT_NE(state.find("ZVBCCUSER\tstring\tRobin"), std::string::npos) << state;
    const Outcome again_ = Game({"--replay", recording.string(), "--data-dir", again.string()}, scratch.path());
    ASSERT_EQ(again_.status, 0) << again_.err;
    EXPECT_EQ(SavedState(again), state);
    // The game logs the same; only the script's own lines are missing, as no script runs.
    std::vector<std::string> game = GameLogLines(played);
    std::erase_if(game, [](const std::string& line) { return line.starts_with("Script: "); });
    EXPECT_EQ(GameLogLines(again), game);
}

// Ten minutes of the scripted player (garage, purchases, missions, ads) act through the player's
// input alone: the replay, without it, plays the same game.
TEST_F(RecordReplayTest, AnAutoplaySessionReplaysWithoutTheScriptedPlayerToTheSameSavedState) {
    const Outcome r = Game({"--autoplay", "--seconds", "600", "--seed", "4", "--data-dir", played.string(), "--record",
                            recording.string()},
                           scratch.path());
    ASSERT_EQ(r.status, 0) << r.err;
    const std::string state = SavedState(played);
    ASSERT_NE(state.find("PassedLevels"), std::string::npos) << "missions were won:\n" << state;
    const Outcome replayed = Game({"--replay", recording.string(), "--data-dir", again.string()}, scratch.path());
    ASSERT_EQ(replayed.status, 0) << replayed.err;
    EXPECT_EQ(SavedState(again), state);
}

TEST_F(RecordReplayTest, ACutOrDamagedRecordingIsRefusedAtItsFrameAndNothingIsWritten) {
    Record("5");
    const std::string whole = ReadBytes(recording);
    struct Case {
        const char* what;
        std::string text;
        std::string says;
    };
    const Case cases[] = {
        {"cut short", whole.substr(0, whole.find("frame 120 ")), ": cut short after frame 119"},
        {"a damaged step", std::regex_replace(whole, std::regex("frame 77 [^\n]*"), "frame 77 -1p+0"),
         ": frame 77: the time step"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::ofstream(recording, std::ios::trunc | std::ios::binary) << c.text;
        const Outcome r = Game({"--replay", recording.string(), "--data-dir", again.string()}, scratch.path());
        EXPECT_EQ(r.status, 1);
        EXPECT_NE(r.err.find("brimvale-drive: the recording is refused: " + recording.string() + c.says),
                  std::string::npos)
            << r.err;
        EXPECT_TRUE(fs::is_empty(again));
    }
}

TEST_F(RecordReplayTest, AReplayLeavesADirectoryThatHoldsSavedDataAlone) {
    Record("2");
    { prefs::SqliteStorage(again / "prefs.sqlite3").SetInt("Coins", 77); }
    const Outcome r = Game({"--replay", recording.string(), "--data-dir", again.string()}, scratch.path());
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("holds saved data already (prefs.sqlite3)"), std::string::npos) << r.err;
    EXPECT_NE(SavedState(again).find("Coins\tint\t77"), std::string::npos);
}

}  // namespace
