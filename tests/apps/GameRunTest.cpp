/*
 * Starts the built game as a separate process with chosen arguments, environment and limits, and
 * judges it from outside: by its exit status, its standard error and the files it leaves. Game()
 * builds the shell line, Quoted() keeps a word whole on its way through the shells, and Outcome
 * carries the result back to the test. Status 2 is expected for bad arguments, 1 for a run that is
 * refused or fails, and 0 for a good one. Tests that prepare saved data close their storage before
 * they start the game, since both use the same SQLite file.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

#include "platform/app/Assets.h"
#include "platform/app/DataDirectoryLock.h"
#include "platform/prefs/SqliteStorage.h"
#include "platform/prefs/TempDir.h"
#include "support/GameLogLines.h"

namespace fs = std::filesystem;
using prefs_test::ReadBytes;
using prefs_test::TempDir;

namespace {

// Wraps a word in single quotes, where the shell expands nothing. A quote inside has to close the
// string, add an escaped quote and open it again, so it's becomes 'it'\''s'. An empty word becomes
// '' and still reaches the game as an argument, which the empty --data-dir and --ui-script cases
// need. The result can be quoted again, as Game() does.
std::string Quoted(const std::string& word) {
    std::string q = "'";
    for (char c : word) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

// The status is -1 when the shell did not exit normally, so it can never equal an exit code a test
// expects.
struct Outcome {
    int status = -1;
    std::string err;
};

// Runs the game through the shell, with `prefix` before it (environment, limits).
Outcome Game(const std::vector<std::string>& args, const fs::path& scratch, const std::string& prefix = "") {
    std::string command = Quoted(BRIMVALE_DRIVE_EXE);
    for (const std::string& a : args) command += " " + Quoted(a);
    const fs::path errFile = scratch / "stderr.txt";
    // The prefix goes in unquoted, so the shell acts on it: it may hold variable assignments, an
    // env command or whole statements, and must end in a space or separator. The redirections
    // belong to the last command on the line, which is the game. They empty stderr.txt first, so a
    // later run in the same scratch directory does not see older messages.
    const std::string line = prefix + command + " >/dev/null 2>" + Quoted(errFile.string());
    // std::system hands its text to sh, so the whole line is quoted once more to arrive at bash as
    // one argument. The prefixes are therefore read by bash, whatever sh is.
    const int raw = std::system(("bash -c " + Quoted(line)).c_str());
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, ReadBytes(errFile)};
}

// "2026-01-05 09:00:00.125 " before every line of a log file.
const std::regex kTimeStamp("^[0-9]{4}-[0-9]{2}-[0-9]{2} [0-9]{2}:[0-9]{2}:[0-9]{2}\\.[0-9]{3} ");

TEST(GameRun, BadArgumentsAreUsageErrors) {
    TempDir scratch;
    // The seed 18446744073709551616 is 2^64, one more than an unsigned 64-bit integer can hold.
    // The --click cases lack the @ part, lack anything before it, or have a negative or
    // non-numeric part after it. An option at the end with no value and an option given an empty
    // value are separate cases.
    const std::vector<std::vector<std::string>> cases = {
        {"--seconds", "nan"},
        {"--seconds", "inf"},
        {"--seconds", "-1"},
        {"--frames", "1.5"},
        {"--data-dir", ""},
        {"--seconds"},
        {"--bogus"},
        {"--seed", "-1"},
        {"--seed", "12x"},
        {"--seed", "18446744073709551616"},
        {"--ui-script", ""},
        {"--autoplay", "--ui-script", "steps.txt"},
        {"--replay", "session.rec"},  // a replay needs a directory of its own
        {"--replay", "session.rec", "--data-dir", "d", "--autoplay"},
        {"--record", "session.rec", "--realtime"},
        {"--click", "GARAGE"},
        {"--click", "@5"},
        {"--click", "GARAGE@-1"},
        {"--click", "10,20@x"},
    };
    for (const auto& args : cases) {
        const Outcome r = Game(args, scratch.path());
        EXPECT_EQ(r.status, 2) << args[0];
        EXPECT_NE(r.err.find("usage: brimvale-drive"), std::string::npos) << r.err;
    }
}

TEST(GameRun, APlayerActionScriptEndsTheRunWellAtItsEndOrFailsAtItsLine) {
    // A case with status 0 leaves `says` empty, as its messages are not checked.
    struct Case {
        const char* what;
        const char* script;
        int status;
        const char* says;  // on standard error, after "steps.txt: "
    } cases[] = {
        {"to its end", "wait 1\nexpect-visible \"ACCEPT TERMS\"\n", 0, ""},
        {"a failed check", "wait 1\nexpect-pref Coins int 5\n", 1, "line 2: expect-pref Coins int 5: Coins is 1000"},
        {"a control under a dialog", "wait 1\npress \"GARAGE\"\n", 1,
         "line 2: press \"GARAGE\": \"GARAGE\" is covered by "},
        {"a bad line", "wait 1\npres \"GARAGE\"\n", 1, "line 2: no command is called 'pres'"},
        {"a screenshot headless", "screenshot shot.png\n", 1, "line 1: a screenshot needs the window (--window)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        const fs::path script = dir.path() / "steps.txt";
        std::ofstream(script) << c.script;
        // No --seconds is given, so the script itself has to end the run, at its last line or at
        // the one that fails. The data directory is new in each case, which is why the failed
        // check can count on the starting balance of 1000 coins.
        const Outcome r =
            Game({"--ui-script", script.string(), "--seed", "1", "--data-dir", dir.path().string()}, dir.path());
        EXPECT_EQ(r.status, c.status) << r.err;
        if (c.status != 0) {
            // The game may print the script's full path; searching from the file name on matches
            // it wherever the temporary directory lies.
            EXPECT_NE(r.err.find("steps.txt: " + std::string(c.says)), std::string::npos) << r.err;
        }
    }
}

// A copy of the shipped assets with one content file replaced.
fs::path AssetsWith(const fs::path& root, const std::string& file, const std::string& text) {
    // The copy goes below the caller's root and leaves the shipped assets as they are. It does not
    // overwrite, so a second call with the same root would throw at the first file that exists
    // already.
    const fs::path assets = root / "assets";
    fs::copy(app::Assets::Root(), assets, fs::copy_options::recursive);
    std::ofstream(assets / "content" / file, std::ios::trunc) << text;
    return assets;
}

TEST(GameRun, BrokenContentStopsTheGameBeforeItTouchesSavedData) {
    struct Case {
        const char* file;
        const char* text;
        const char* says;
    };
    const Case cases[] = {
        {"cars.json", R"({"cars": [{"name": "Rex", "class": "A_Class", "price": -5}]})",
         "cars.json: cars[0].price must be"},
        {"missions.json", "{\n  \"missions\": [1e999]\n}", "missions.json:2:20: number out of range"},
        {"driving_map.json", R"({"road": {"points": []}})", "driving_map.json: road.points"},
        {"ad_network.json", R"({"default": {"fill_rate": 2}})", "ad_network.json: default.fill_rate must be"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        TempDir dir;
        const fs::path assets = AssetsWith(dir.path(), c.file, c.text);
        const fs::path data = dir.path() / "data";
        fs::create_directories(data);
        { prefs::SqliteStorage(data / "prefs.sqlite3").SetInt("Coins", 4321); }
        // The storage above is destroyed at its closing brace, so these bytes are read after its
        // writer has gone. Comparing whole files later also catches a rewrite that leaves the same
        // values.
        const std::string before = ReadBytes(data / "prefs.sqlite3");
        const Outcome r = Game({"--autoplay", "--seconds", "5", "--data-dir", data.string()}, dir.path(),
                               "BRIMVALE_ASSETS_DIR=" + Quoted(assets.string()) + " ");
        EXPECT_EQ(r.status, 1);
        EXPECT_NE(r.err.find("brimvale-drive: broken content: "), std::string::npos) << r.err;
        EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
        EXPECT_EQ(ReadBytes(data / "prefs.sqlite3"), before);
        // The log must be missing too: content is checked before the game opens anything in its
        // data directory.
        EXPECT_FALSE(fs::exists(data / "brimvale-drive.log"));
    }
}

TEST(GameRun, ASecondGameOnADataDirectoryInUseRefusesAndWritesNothing) {
    TempDir dir;
    const fs::path data = dir.path() / "data";
    fs::create_directories(data);
    { prefs::SqliteStorage(data / "prefs.sqlite3").SetInt("Coins", 4321); }
    const std::string before = ReadBytes(data / "prefs.sqlite3");
    // Declared outside the block so that the result outlives the lock, which is released at the
    // closing brace. The last run of this test depends on that release.
    Outcome r;
    {
        const app::DataDirectoryLock running(data);  // as the game that runs there holds it
        r = Game({"--autoplay", "--seconds", "5", "--data-dir", data.string()}, dir.path());
    }
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("brimvale-drive: the data directory " + data.string() + " is in use by another running game"),
              std::string::npos)
        << r.err;
    EXPECT_EQ(ReadBytes(data / "prefs.sqlite3"), before);
    // The names are sorted because directory iteration has no fixed order. The exact list shows
    // that the refused game left no log or other file behind; stderr.txt is not in it, as it lies
    // one level up in the scratch directory.
    std::vector<std::string> files;
    for (const auto& entry : fs::directory_iterator(data)) files.push_back(entry.path().filename().string());
    std::sort(files.begin(), files.end());
    EXPECT_EQ(files, (std::vector<std::string>{"brimvale-drive.lock", "prefs.sqlite3"}));
    // Once that game has gone, the directory is free again.
    EXPECT_EQ(Game({"--autoplay", "--seconds", "5", "--data-dir", data.string()}, dir.path()).status, 0);
}

TEST(GameRun, AStoreLatencyTheGameCannotRunWithStopsItAtStartNamingTheSettingAndItsRange) {
    // 1e308 still fits a double, so only the range check can refuse it. The empty value shows that
    // a variable that is set but empty is refused as well, not taken as unset.
    for (const char* value : {"abc", "nan", "1e308", "-1", ""}) {
        SCOPED_TRACE(value);
        TempDir dir;
        const Outcome r = Game({"--autoplay", "--seconds", "5", "--data-dir", dir.path().string()}, dir.path(),
                               "BRIMVALE_SETTING_STORE_SIMULATED_LATENCY_SECONDS=" + Quoted(value) + " ");
        EXPECT_EQ(r.status, 1);
        EXPECT_NE(
            r.err.find("brimvale-drive: the setting store.simulated.latency_seconds must be a number from 0 to 60"),
            std::string::npos)
            << r.err;
        // With no database created, the setting must have been refused before the saved data was
        // opened.
        EXPECT_FALSE(fs::exists(dir.path() / "prefs.sqlite3"));
    }
}

TEST(GameRun, SavedFlagsThatAreNoBooleansAreLoggedAndReadAsTheirDefaults) {
    TempDir dir;
    // Each key is paired with the default the game must fall back to. The music toggle defaults to
    // true, so reading every bad value as false would not pass.
    const std::pair<const char*, const char*> flags[] = {
        {"AdRemoved", "false"}, {"vip_driver", "false"}, {"skldalwpw", "false"}, {"btnmusictoggle", "true"}};
    {
        prefs::SqliteStorage saves(dir.path() / "prefs.sqlite3");
        // Stored as a string under keys the game reads as booleans, "yes" is neither of the two
        // accepted words.
        for (const auto& [key, fallback] : flags) saves.SetString(key, "yes");
    }
    const Outcome r = Game({"--autoplay", "--seconds", "20", "--data-dir", dir.path().string()}, dir.path());
    EXPECT_EQ(r.status, 0) << r.err;
    for (const auto& [key, fallback] : flags)
        EXPECT_NE(r.err.find(std::string("the value \"yes\" stored under \"") + key +
                             "\" is not a boolean (true or false); read as " + fallback),
                  std::string::npos)
            << key << "\n"
            << r.err;
}

// A disk that fills up: no file of the game may grow past the shell's file-size limit, and the
// signal that limit would send is ignored, so writes fail as they do on a full disk.
TEST(GameRun, OnAFullDiskThePlayerIsToldOnceAndTheGameExitsWithFailure) {
    TempDir dir;
    // An ignored signal stays ignored in the programs the shell starts, so a write past the limit
    // returns an error to the game instead of killing it. Bash counts this limit in blocks of 1024
    // bytes, so 100 means 102400 bytes for each file, stderr.txt included.
    const Outcome r = Game({"--autoplay", "--seconds", "120", "--data-dir", dir.path().string()}, dir.path(),
                           "trap '' XFSZ; ulimit -f 100; ");
    EXPECT_EQ(r.status, 1) << r.err;
    const std::string notice = "Your progress cannot be saved (";
    const auto first = r.err.find(notice);
    ASSERT_NE(first, std::string::npos) << r.err;
    // The second search starts one character after the first match, so it finds only a further
    // notice.
    EXPECT_EQ(r.err.find(notice, first + 1), std::string::npos) << "told more than once";
    EXPECT_NE(r.err.find("saved values could not be written to " + (dir.path() / "prefs.sqlite3").string()),
              std::string::npos)
        << r.err;
    // The limit applied only to the shell that ran the game, so the test can open the same
    // database without it.
    EXPECT_EQ(prefs::SqliteStorage(dir.path() / "prefs.sqlite3").UnsavedCount(), 0u);
}

// The counterpart of the full-disk test: the arguments are the same and only the limit is gone, so
// the failure there is due to the limit and not to the session.
TEST(GameRun, WithRoomOnTheDiskTheSameSessionExitsCleanly) {
    TempDir dir;
    const Outcome r = Game({"--autoplay", "--seconds", "120", "--data-dir", dir.path().string()}, dir.path());
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err.find("cannot be saved"), std::string::npos) << r.err;
}

TEST(GameRun, TheVersionIsTheProjectsOwn) {
    TempDir dir;
    const fs::path out = dir.path() / "stdout.txt";
    // Game() discards standard output, so this run builds its own command to keep it. The
    // comparison is exact, which also rules out extra lines.
    const int raw = std::system((Quoted(BRIMVALE_DRIVE_EXE) + " --version >" + Quoted(out.string())).c_str());
    EXPECT_EQ(WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, 0);
    EXPECT_EQ(ReadBytes(out), std::string("brimvale-drive ") + BRIMVALE_VERSION + "\n");
}

// Asked for a window where none can open, the game says so at once instead of running unseen.
TEST(GameRun, AWindowWithoutADisplayFailsAtOnceSayingSo) {
    // The env -u options remove variables inherited from whoever runs the tests; otherwise a real
    // desktop session could let the window open.
    const char* environments[] = {
        "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER ",
        // A display that nothing serves: SDL would fall back to drawing off screen. SDL's D-Bus keeps
        // memory to the end in a sanitizer build, as with any window (VirtualDisplay).
        "env -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER DISPLAY=:4711 XDG_RUNTIME_DIR=/nonexistent "
        "ASAN_OPTIONS=detect_leaks=0 ",
    };
    for (const char* environment : environments) {
        SCOPED_TRACE(environment);
        TempDir dir;
        const auto started = std::chrono::steady_clock::now();
        const Outcome r = Game({"--window", "--data-dir", dir.path().string()}, dir.path(), environment);
        // The run has no --seconds to end it, so the time bound tells an immediate refusal from a
        // game that went on running.
        EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(10));
        EXPECT_EQ(r.status, 1);
        EXPECT_NE(r.err.find("brimvale-drive: no display: "), std::string::npos) << r.err;
        EXPECT_EQ(r.err.find("could not be shown in a window"), std::string::npos)
            << "no message box is tried where no window can open: " << r.err;
    }
}

TEST(GameRun, ALineRepeatedStraightAfterItselfIsWrittenOnceWithItsCount) {
    TempDir dir;
    const Outcome r = Game({"--autoplay", "--seconds", "120", "--data-dir", dir.path().string()}, dir.path());
    ASSERT_EQ(r.status, 0) << r.err;
    std::vector<std::string> lines = GameLogLines(dir.path());
    // A nearly empty log would let the loop below pass without comparing much.
    ASSERT_GT(lines.size(), 10u);
    for (size_t i = 1; i < lines.size(); ++i) EXPECT_NE(lines[i], lines[i - 1]) << "line " << i + 1;
    // Driving samples the distance every half second; each sample logs the same line.
    const std::string sample = "Distence Completed Checking for car to unlock";
    // Counts the collapsed lines, so that the test cannot pass on a log in which the sample was
    // never repeated.
    size_t counted = 0;
    for (size_t i = 1; i < lines.size(); ++i)
        if (lines[i].starts_with(sample + " (repeated ") && lines[i].ends_with(" times)")) {
            // The first occurrence is written in full and the line with the count comes straight
            // after it.
            EXPECT_EQ(lines[i - 1], sample);
            ++counted;
        }
    EXPECT_GT(counted, 0u);
}

// Each run starts a log of its own, its lines stamped with the time and its first naming the
// version and the seed; the last five runs are kept.
TEST(GameRun, EachRunLogsToAFileOfItsOwnAndTheLastFiveAreKept) {
    TempDir dir;
    // The seed numbers the runs, so the header of a log tells which run wrote it.
    for (int seed = 1; seed <= 7; ++seed)
        ASSERT_EQ(
            Game({"--headless", "--seconds", "0.5", "--seed", std::to_string(seed), "--data-dir", dir.path().string()},
                 dir.path())
                .status,
            0);
    const std::string header = std::string("Brimvale Drive ") + BRIMVALE_VERSION + ", seed ";
    // The newest log has no number and older ones count upwards: run 7 is in the plain file, run 6
    // in .1 and run 3 in .4. Runs 1 and 2 are gone, and a .5 file would mean that a sixth log was
    // kept.
    const std::pair<const char*, int> runs[] = {
        {"brimvale-drive.log", 7}, {"brimvale-drive.1.log", 6}, {"brimvale-drive.4.log", 3}};
    for (const auto& [file, seed] : runs) {
        SCOPED_TRACE(file);
        std::ifstream log(dir.path() / file);
        std::string first;
        // A missing file also fails here, as nothing can be read from a stream that did not open.
        ASSERT_TRUE(std::getline(log, first));
        EXPECT_TRUE(std::regex_search(first, kTimeStamp)) << first;
        EXPECT_EQ(std::regex_replace(first, kTimeStamp, ""), header + std::to_string(seed));
        for (std::string line; std::getline(log, line);) EXPECT_TRUE(std::regex_search(line, kTimeStamp)) << line;
    }
    EXPECT_FALSE(fs::exists(dir.path() / "brimvale-drive.5.log"));
}

// Run from a desktop, without a named data directory: saved data under the XDG data home, the
// log under the state home; a relative XDG directory is ignored; with no home at all, a clear
// error and nothing saved in the working directory.
TEST(GameRun, WithoutANamedDataDirectoryTheLogGoesToTheDesktopsStateDirectory) {
    TempDir home;
    // This ends inside the env command, so each run can append further assignments or -u options.
    // The working directory is the temporary home, so a path wrongly taken as relative would show
    // up there, where the checks look for it.
    const std::string base = "cd " + Quoted(home.path().string()) + " && env -u BRIMVALE_DATA_DIR -u XDG_DATA_HOME ";
    Outcome r = Game({"--headless", "--seconds", "0.5"}, home.path(),
                     base + "HOME=" + Quoted(home.path().string()) + " XDG_STATE_HOME=relative ");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(fs::exists(home.path() / ".local/share/brimvale-drive/prefs.sqlite3"));
    EXPECT_TRUE(fs::exists(home.path() / ".local/state/brimvale-drive/brimvale-drive.log"));
    EXPECT_FALSE(fs::exists(home.path() / "relative"));

    // An absolute state directory is honoured, in contrast to the relative one above.
    r = Game({"--headless", "--seconds", "0.5"}, home.path(),
             base + "HOME=" + Quoted(home.path().string()) +
                 " XDG_STATE_HOME=" + Quoted((home.path() / "state").string()) + " ");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(fs::exists(home.path() / "state/brimvale-drive/brimvale-drive.log"));

    r = Game({"--headless", "--seconds", "0.5"}, home.path(), base + "-u HOME -u XDG_STATE_HOME ");
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("brimvale-drive: no home directory: HOME is not set"), std::string::npos) << r.err;
    EXPECT_FALSE(fs::exists(home.path() / ".local/share/brimvale-drive/brimvale-drive.log"));
    // The working directory is still the temporary home, so this is where a fallback to the
    // current directory would have saved.
    EXPECT_FALSE(fs::exists(home.path() / "prefs.sqlite3"));
}

}  // namespace
