#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>

#include "platform/app/Assets.h"
#include "platform/engine/CalendarClock.h"
#include "support/VirtualDisplay.h"

namespace fs = std::filesystem;

namespace {

std::string Slurp(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The game as a launcher starts it, on a private X server of a given size, and what an X user
// does to its window meanwhile (xdotool, xwininfo).
class DesktopWindowTest : public ::testing::Test {
protected:
    // How much longer than natively real-time waits may take: a cross build's suite runs the
    // game on an emulated processor, drawing in software, many times slower.
    static constexpr double kPatience = std::string_view(BRIMVALE_EMULATOR).empty() ? 1.0 : 10.0;

    fs::path root = fs::temp_directory_path() / ("brimvale-desktop-" + std::to_string(::getpid()) + "-" +
                                                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::path data = root / "data";
    fs::path out = root / "out.txt";

    DesktopWindowTest() { fs::create_directories(data); }
    ~DesktopWindowTest() override {
        if (game_ > 0) {
            kill(game_, SIGKILL);
            waitpid(game_, nullptr, 0);
        }
        fs::remove_all(root);
    }

    // Starts the game in the background with `args` after a plain `brimvale-drive`.
    void Start(const VirtualDisplay& display, const std::string& args, const std::string& environment = "") {
        ASSERT_FALSE(display.name().empty()) << display.error();
        const std::string command = display.Environment() + environment + "'" + BRIMVALE_DRIVE_EXE + "' --data-dir '" +
                                    data.string() + "' " + args + " >'" + out.string() + "' 2>&1";
        game_ = fork();
        if (game_ == 0) {
            execl("/bin/sh", "sh", "-c", ("exec " + command).c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
    }
    // Waits for the game to end by itself; its exit status, -1 after `seconds` (times kPatience).
    int Wait(double seconds = 60) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds * kPatience);
        int status = 0;
        while (std::chrono::steady_clock::now() < deadline) {
            if (waitpid(game_, &status, WNOHANG) == game_) {
                game_ = -1;
                return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return -1;
    }
    // Waits until the game's output has `text`.
    bool WaitFor(const std::string& text, double seconds = 30) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds * kPatience);
        while (std::chrono::steady_clock::now() < deadline) {
            if (Slurp(out).find(text) != std::string::npos) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return false;
    }
    // An X tool's output.
    static std::string X(const VirtualDisplay& display, const std::string& command) {
        const std::string line = display.ToolEnvironment() + command + " 2>/dev/null";
        std::string text;
        if (FILE* pipe = popen(line.c_str(), "r")) {
            char buffer[4096];
            while (size_t n = fread(buffer, 1, sizeof buffer, pipe)) text.append(buffer, n);
            pclose(pipe);
        }
        return text;
    }
    // The id of the window called `title` ("" while there is none).
    static std::string WindowNamed(const VirtualDisplay& display, const std::string& title) {
        std::smatch m;
        const std::string tree = X(display, "xwininfo -root -tree");  // under a window manager, in its frame
        if (!std::regex_search(tree, m, std::regex("(0x[0-9a-f]+) \"" + title + "\""))) return "";
        return m[1];
    }
    static std::string WaitForWindow(const VirtualDisplay& display, const std::string& title) {
        for (int i = 0; i < 1500 * kPatience; ++i) {
            const std::string id = WindowNamed(display, title);
            if (!id.empty()) return id;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return "";
    }
    // Processor time the game has used, in clock ticks.
    long CpuTicks() const {
        std::ifstream stat("/proc/" + std::to_string(game_) + "/stat");
        std::string text{std::istreambuf_iterator<char>(stat), std::istreambuf_iterator<char>()};
        std::istringstream fields(text.substr(text.rfind(')') + 2));
        std::string field;
        long user = 0, system = 0;
        for (int i = 3; fields >> field; ++i) {
            if (i == 14) user = std::stol(field);
            if (i == 15) {
                system = std::stol(field);
                break;
            }
        }
        return user + system;
    }
    std::string Output() const { return Slurp(out); }
    // The data of a player who has answered the first screens and had today's reward, without
    // ads: the garage opens with nothing over it.
    void ReturningPlayer() {
        const std::string tool =
            std::string("'") + BRIMVALE_TOOL_EXE + "' --data-dir '" + data.string() + "' prefs set ";
        const std::string today = engine::CalendarClock::Format(engine::CalendarClock::Now());
        for (const std::string& pref :
             {std::string("AdRemoved string True"), std::string("skldalwpw string true"),
              std::string("maskdalwppqqs string true"), std::string("ZVBCCUSER string Tester"), "ZVBTS string " + today,
              "ZVBTSASDAW string " + today})
            ASSERT_EQ(std::system((tool + pref + " >/dev/null").c_str()), 0) << pref;
    }

private:
    pid_t game_ = -1;
};

struct FirstWindow {
    int screenWidth, screenHeight;
    int savedResolution;  // -1: a new player's
    const char* shown;    // as the game reports its window
};

class FirstWindowTest : public DesktopWindowTest, public ::testing::WithParamInterface<FirstWindow> {};

std::string FirstWindowName(const ::testing::TestParamInfo<FirstWindow>& info) {
    return std::to_string(info.param.screenWidth) + "x" + std::to_string(info.param.screenHeight) +
           (info.param.savedResolution >= 0 ? "Saved" : "");
}

// A new player's resolution is the largest listed one; where the screen has no room for it (or
// for the one a player saved), the largest that fits, in the middle of the screen.
TEST_P(FirstWindowTest, APlainStartOpensAWindowThatFitsItsScreenInTheMiddle) {
    const FirstWindow& c = GetParam();
    VirtualDisplay display(c.screenWidth, c.screenHeight);
    if (c.savedResolution >= 0) {
        const std::string tool = std::string("'") + BRIMVALE_TOOL_EXE + "' --data-dir '" + data.string() + "' ";
        ASSERT_EQ(std::system(
                      (tool + "prefs set Resolution int " + std::to_string(c.savedResolution) + " >/dev/null").c_str()),
                  0);
    }
    Start(display, "--seconds 1");
    EXPECT_EQ(Wait(), 0) << Output();
    EXPECT_NE(Output().find(std::string("Window: ") + c.shown + "\n"), std::string::npos) << Output();
}

INSTANTIATE_TEST_SUITE_P(
    Screens, FirstWindowTest,
    ::testing::Values(FirstWindow{1280, 720, -1, "1280 x 720 at 0, 0 on a display with room for 1280 x 720"},
                      FirstWindow{1920, 1080, -1, "1920 x 1080 at 0, 0 on a display with room for 1920 x 1080"},
                      FirstWindow{800, 600, -1, "640 x 360 at 80, 120 on a display with room for 800 x 600"},
                      FirstWindow{2560, 1080, -1, "1920 x 1080 at 320, 0 on a display with room for 2560 x 1080"},
                      FirstWindow{2560, 1080, 2, "1280 x 720 at 640, 180 on a display with room for 2560 x 1080"}),
    FirstWindowName);

// A desktop's window manager, which frames the game's window (title bar and edges) once it shows.
class WindowManager {
public:
    explicit WindowManager(const VirtualDisplay& display) {
        pid_ = fork();
        if (pid_ == 0) {
            const std::string command = display.ToolEnvironment() + "openbox >/dev/null 2>&1";
            execl("/bin/sh", "sh", "-c", ("exec " + command).c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
    }
    ~WindowManager() {
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
    }
    WindowManager(const WindowManager&) = delete;
    WindowManager& operator=(const WindowManager&) = delete;

private:
    pid_t pid_ = -1;
};

// The frame counts: a window manager that adds a title bar to a window as tall as the screen
// would push its bottom edge (BACK and PLAY) off the screen, so the game takes the next size.
TEST_F(DesktopWindowTest, TheFirstWindowFitsItsScreenWithTheFrameAWindowManagerPutsRoundIt) {
    VirtualDisplay display(2560, 1080);
    WindowManager manager(display);
    bool managed = false;
    for (int i = 0; i < 500 && !managed; ++i) {
        managed = X(display, "xprop -root _NET_SUPPORTING_WM_CHECK").find("window id") != std::string::npos;
        if (!managed) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    ASSERT_TRUE(managed) << "openbox did not start (scripts/deps.sh installs it)";
    Start(display, "--seconds 3");
    ASSERT_TRUE(WaitFor("Window: 1600 x 900 at ")) << Output();
    const std::string window = WindowNamed(display, "Brimvale Drive");
    ASSERT_FALSE(window.empty());
    std::smatch m;
    const std::string where = X(display, "xwininfo -id " + window);
    const std::string frame = X(display, "xprop -id " + window + " _NET_FRAME_EXTENTS");
    ASSERT_TRUE(std::regex_search(frame, m, std::regex("= (\\d+), (\\d+), (\\d+), (\\d+)"))) << frame;
    const int left = std::stoi(m[1]), right = std::stoi(m[2]), top = std::stoi(m[3]), bottom = std::stoi(m[4]);
    EXPECT_GT(top, 0) << "the manager gave the window a title bar";
    auto field = [&](const std::string& name) {
        std::smatch f;
        EXPECT_TRUE(std::regex_search(where, f, std::regex(name + ": *(-?\\d+)"))) << where;
        return f.size() > 1 ? std::stoi(f[1]) : 0;
    };
    const int x = field("Absolute upper-left X"), y = field("Absolute upper-left Y");
    const int width = field("Width"), height = field("Height");
    EXPECT_GE(x - left, 0);
    EXPECT_GE(y - top, 0);
    EXPECT_LE(x + width + right, 2560);
    EXPECT_LE(y + height + bottom, 1080) << where << frame;
    EXPECT_EQ(Wait(), 0) << Output();
}

// On each screen the launcher may start the game on, a player finds the counts and the menu's and
// the garage's buttons whole in the window that opens (a player-action script checks them).
class WholeOnScreenTest : public DesktopWindowTest, public ::testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(WholeOnScreenTest, ThePlainGamesWindowShowsTheCountsStoreVipPlayAndBackWhole) {
    const auto [width, height] = GetParam();
    VirtualDisplay display(width, height);
    ASSERT_NO_FATAL_FAILURE(ReturningPlayer());
    const fs::path script = root / "whole.txt";
    // A moment first, as a player takes to look: the window shows once the garage has its size.
    std::ofstream(script) << "wait 0.5\nexpect-onscreen \"COINS\"\nexpect-onscreen \"STORE\"\nexpect-onscreen \"VIP\"\n"
                             "press \"GARAGE\"\nexpect-onscreen \"PLAY\"\nexpect-onscreen \"BACK\"\n";
    Start(display, "--ui-script '" + script.string() + "'");
    EXPECT_EQ(Wait(), 0) << Output();
    EXPECT_NE(Output().find("Window: "), std::string::npos) << "a window, with no mode asked for";
}

INSTANTIATE_TEST_SUITE_P(Screens, WholeOnScreenTest,
                         ::testing::Values(std::pair{1280, 720}, std::pair{1920, 1080}, std::pair{800, 600},
                                           std::pair{2560, 1080}),
                         [](const ::testing::TestParamInfo<std::pair<int, int>>& p) {
                             return std::to_string(p.param.first) + "x" + std::to_string(p.param.second);
                         });

// On a display, a plain start is the window; asking for headless, or the scripted player without
// asking for the window, runs without one.
TEST_F(DesktopWindowTest, OnADisplayOnlyAPlainOrWindowedRunOpensTheWindow) {
    VirtualDisplay display(1280, 720);
    const struct {
        const char* args;
        bool window;
    } runs[] = {
        {"--seconds 1", true},
        {"--headless --seconds 1", false},
        {"--autoplay --seconds 1", false},
        {"--autoplay --window --seconds 1", true},
    };
    for (const auto& run : runs) {
        SCOPED_TRACE(run.args);
        Start(display, run.args);
        EXPECT_EQ(Wait(), 0) << Output();
        EXPECT_EQ(Output().find("Window: ") != std::string::npos, run.window) << Output();
    }
}

// A resolution chosen in SETTINGS is the window's at once, in the middle of the screen.
TEST_F(DesktopWindowTest, AResolutionChosenInSettingsResizesTheWindowAtOnce) {
    VirtualDisplay display(1280, 720);
    ASSERT_NO_FATAL_FAILURE(ReturningPlayer());
    const fs::path script = root / "resolution.txt";
    std::ofstream(script)
        << "wait 0.5\npress \"SETTINGS\"\nwait 1\npress \"RESOLUTION\"\npress \"960 x 540\"\nwait 0.5\n"
           "expect-onscreen \"CLOSE\"\n";
    Start(display, "--ui-script '" + script.string() + "'");
    EXPECT_EQ(Wait(), 0) << Output();
    EXPECT_NE(Output().find("Window: 960 x 540 at 160, 90 on a display with room for 1280 x 720\n"), std::string::npos)
        << Output();
}

// Keys count by their place, and the CONTROLS page names each as the player's keyboard prints
// it: on AZERTY the throttle's key, the place of W, reads Z.
TEST_F(DesktopWindowTest, OnAnAzertyKeyboardTheControlsPageNamesTheKeysAsTheyArePrinted) {
    VirtualDisplay display(1280, 720);
    ASSERT_FALSE(display.name().empty()) << display.error();
    ASSERT_EQ(std::system((display.ToolEnvironment() + "setxkbmap -layout fr").c_str()), 0);
    ASSERT_NO_FATAL_FAILURE(ReturningPlayer());
    const fs::path script = root / "controls.txt";
    std::ofstream(script)
        << "wait 0.5\npress \"SETTINGS\"\nwait 1\npress \"CONTROLS\"\nwait 0.5\nexpect-visible \"Z\"\n";
    Start(display, "--ui-script '" + script.string() + "'");
    EXPECT_EQ(Wait(), 0) << Output();
}

// Switching to another window pauses the game; hiding it also stops the drawing, so that the
// game waits for the window without using the processor; coming back resumes.
TEST_F(DesktopWindowTest, LosingFocusPausesTheGameHidingItStopsTheDrawingAndComingBackResumes) {
    VirtualDisplay display(1280, 720);
    Start(display, "--seconds 4");
    ASSERT_TRUE(WaitFor("Window: 1280 x 720")) << Output();
    const std::string window = WindowNamed(display, "Brimvale Drive");
    ASSERT_FALSE(window.empty());
    EXPECT_EQ(X(display, "xprop -id " + window + " -f _NET_WM_ICON 32c _NET_WM_ICON")
                  .rfind("_NET_WM_ICON(CARDINAL) = 256, 256,", 0),
              0u)
        << "the window shows the game's icon";
    const std::string screen = X(display, "xwininfo -root | awk '/Window id/{print $4}'");
    X(display, "xdotool windowfocus " + window);
    X(display, "xdotool windowfocus " + screen);
    ASSERT_TRUE(WaitFor("Window: the game pauses (window focus)")) << Output();

    X(display, "xdotool windowunmap " + window);
    std::this_thread::sleep_for(std::chrono::duration<double>(0.5 * kPatience));
    const long before = CpuTicks();
    std::this_thread::sleep_for(std::chrono::seconds(3));
    const long hidden = CpuTicks() - before;
    const long perSecond = sysconf(_SC_CLK_TCK);
    EXPECT_LT(hidden, perSecond * 3 / 10) << "a tenth of a processor or less, where drawing would take one";

    X(display, "xdotool windowmap " + window);
    X(display, "xdotool windowfocus " + window);
    ASSERT_TRUE(WaitFor("Window: the game resumes")) << Output();
    ASSERT_EQ(Wait(), 0) << Output();
    // The game's clock stood still while it was away: four seconds of it took more than seven.
    std::smatch m;
    const std::string text = Output();
    ASSERT_TRUE(std::regex_search(text, m, std::regex("([0-9.]+) s of game time in ([0-9.]+) s of real time"))) << text;
    EXPECT_NEAR(std::stod(m[1]), 4.0, 0.2);
    EXPECT_GT(std::stod(m[2]), 7.0);
}

// Coming back to the window is coming back to the game, as on a phone: the ads manager's resume
// puts an app-open ad up. The ad network fills every request here, so the ad is ready.
TEST_F(DesktopWindowTest, ComingBackToTheWindowPutsUpTheAppOpenAd) {
    const fs::path assets = root / "assets";
    fs::copy(app::Assets::Root(), assets, fs::copy_options::recursive);
    std::ofstream(assets / "content" / "ad_network.json", std::ios::trunc)
        << R"({"auto_close": true, "units": {}, "default": {"fill_rate": 1, "latency_seconds": 1,)"
        << R"( "failure_message": "No fill.", "failure_code": 3, "present_seconds": 5, "expiry_seconds": 3600,)"
        << R"( "reward": {"type": "coins", "amount": 10}, "revenue_micros": 0}})";
    const std::string tool = std::string("'") + BRIMVALE_TOOL_EXE + "' --data-dir '" + data.string() + "' prefs set ";
    for (const char* pref : {"skldalwpw string true", "maskdalwppqqs string true", "ZVBCCUSER string Tester"})
        ASSERT_EQ(std::system((tool + pref + " >/dev/null").c_str()), 0) << pref;
    // The launch's own app-open ad is closed, and LET'S DRIVE pressed, before the player leaves:
    // a press fails while an ad covers it.
    const fs::path script = root / "resume.txt";
    std::ofstream(script)
        << "wait 10\nkey Escape\nwait 1\npress \"LET'S DRIVE\"\nwait 20\nexpect-visible \"APP-OPEN AD\"\n";
    VirtualDisplay display(1280, 720);
    Start(display, "--seed 7 --ui-script '" + script.string() + "'", "BRIMVALE_ASSETS_DIR='" + assets.string() + "' ");
    ASSERT_TRUE(WaitFor("Script: line 5: wait 20", 60)) << Output();
    const std::string window = WindowNamed(display, "Brimvale Drive");
    ASSERT_FALSE(window.empty());
    X(display, "xdotool windowunmap " + window);
    ASSERT_TRUE(WaitFor("Window: the game pauses")) << Output();
    X(display, "xdotool windowmap " + window);
    X(display, "xdotool windowfocus " + window);
    ASSERT_TRUE(WaitFor("Window: the game resumes")) << Output();
    EXPECT_EQ(Wait(), 0) << Output();
}

// An error that stops the game reaches a player who started it from a launcher: a message box
// says it, and the game ends once it is read.
TEST_F(DesktopWindowTest, AnErrorThatStopsTheGameIsShownInAMessageBox) {
    const fs::path assets = root / "assets";
    fs::copy(app::Assets::Root(), assets, fs::copy_options::recursive);
    std::ofstream(assets / "content" / "cars.json", std::ios::trunc) << R"({"cars": [{"name": "Rex", "price": -5}]})";
    VirtualDisplay display(1280, 720);
    Start(display, "", "BRIMVALE_ASSETS_DIR='" + assets.string() + "' ");
    const std::string box = WaitForWindow(display, "Brimvale Drive");
    ASSERT_FALSE(box.empty()) << Output();
    EXPECT_EQ(Wait(1), -1) << "the game waits for the player to read it";
    X(display, "xdotool windowfocus " + box + " key Return");
    EXPECT_EQ(Wait(), 1);
    EXPECT_NE(Output().find("brimvale-drive: broken content: "), std::string::npos) << Output();
}

}  // namespace
