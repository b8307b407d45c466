#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/engine/CalendarClock.h"
#include "platform/render/Texture2D.h"
#include "support/VirtualDisplay.h"

namespace fs = std::filesystem;

namespace {

// Where the garage at 1280 × 720 draws the A class button's face, in window pixels from the top
// left, and the dark bar beside it.
constexpr int kClassAFace[2] = {170, 72};
constexpr int kClassBar[2] = {147, 72};

std::string Slurp(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A click through the window's own mouse events, on the control with that label or name, found
// where it is drawn as the frame starts.
std::string Click(const std::string& control, int frame) {
    return " --click '" + control + "@" + std::to_string(frame) + "'";
}

class WindowTest : public ::testing::Test {
protected:
    fs::path root = fs::temp_directory_path() / ("brimvale-window-" + std::to_string(::getpid()) + "-" +
                                                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::path data = root / "data";
    VirtualDisplay display;

    WindowTest() { fs::create_directories(data); }
    ~WindowTest() override { fs::remove_all(root); }

    void SetUp() override { ASSERT_FALSE(display.name().empty()) << display.error(); }

    int Run(const std::string& command, std::string& out) {
        const fs::path log = root / "out.txt";
        const int raw = std::system((command + " >'" + log.string() + "' 2>&1").c_str());
        out = Slurp(log);
        return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    }
    void Tool(const std::string& args) {
        std::string out;
        ASSERT_EQ(Run(std::string("'") + BRIMVALE_TOOL_EXE + "' --data-dir '" + data.string() + "' " + args, out), 0)
            << out;
    }
    // A full-screen ad the simulated network puts up would cover what these tests look at, at a
    // moment that depends on the machine's speed; the ad screen has tests of its own.
    void WithoutAds() { Tool("prefs set AdRemoved string True"); }
    // A player who has accepted the terms, registered and had today's rewards, so the main
    // menu is what opens.
    void ReturningPlayer(int coins) {
        WithoutAds();
        Tool("prefs set skldalwpw string true");
        Tool("prefs set maskdalwppqqs string true");
        Tool("prefs set ZVBCCUSER string Tester");
        const std::string today = engine::CalendarClock::Format(engine::CalendarClock::Now());
        Tool("prefs set ZVBTS string " + today);
        Tool("prefs set ZVBTSASDAW string " + today);
        Tool("prefs set Coins int " + std::to_string(coins));
    }
    // Runs the windowed game for `frames` frames and returns the last frame's picture.
    render::Texture2D Shot(const std::string& args, int frames, const std::string& name) {
        const fs::path png = root / (name + ".png");
        std::string out;
        const std::string command = display.Environment() + "'" + BRIMVALE_DRIVE_EXE +
                                    "' --size 1280x720 --data-dir '" + data.string() + "' --screenshot '" +
                                    png.string() + "' --frames " + std::to_string(frames) + args;
        EXPECT_EQ(Run(command, out), 0) << out;
        render::Texture2D picture(1, 1);
        const std::string bytes = Slurp(png);
        EXPECT_TRUE(picture.LoadImage({reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()})) << out;
        EXPECT_EQ(picture.width(), 1280);
        EXPECT_EQ(picture.height(), 720);
        return picture;
    }
    std::string Coins() {
        std::string out;
        Run(std::string("'") + BRIMVALE_TOOL_EXE + "' --data-dir '" + data.string() + "' prefs get Coins", out);
        return out.substr(0, out.find_first_of("\r\n"));
    }
};

render::Color32 At(const render::Texture2D& t, int x, int y) { return t.GetPixel32(x, t.height() - 1 - y); }

// Distinct colours over a coarse grid: a blank or single-colour frame has one or two.
size_t Variety(const render::Texture2D& t) {
    std::set<uint32_t> seen;
    for (int y = 0; y < t.height(); y += 8)
        for (int x = 0; x < t.width(); x += 8) {
            const render::Color32 c = t.GetPixel32(x, y);
            seen.insert((uint32_t{c.r} << 16) | (uint32_t{c.g} << 8) | c.b);
        }
    return seen.size();
}

bool Reddish(render::Color32 c) { return c.r > 60 && c.r > 2 * c.g && c.r > 2 * c.b; }

// Whether the car on show is red: red paint over much of the middle of the showroom, where the car stands.
bool RedCarOnShow(const render::Texture2D& t) {
    int red = 0;
    for (int y = 300; y < 480; y += 2)
        for (int x = 480; x < 800; x += 2) red += Reddish(At(t, x, y)) ? 1 : 0;
    return red > 1500;
}

// Near-white pixels in a rectangle of window pixels (from the top left): a face or a label drawn
// on a grey pad or a dark panel.
int WhiteIn(const render::Texture2D& t, int left, int top, int right, int bottom) {
    int white = 0;
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x) {
            const render::Color32 c = At(t, x, y);
            if (c.r > 215 && c.g > 215 && c.b > 215) ++white;
        }
    return white;
}

TEST_F(WindowTest, TheGarageDrawsItsClassButtonsWhereTheyArePressed) {
    ReturningPlayer(1000);
    const render::Texture2D garage = Shot(Click("GARAGE", 5), 40, "garage");
    EXPECT_GT(Variety(garage), 30u);
    const render::Color32 button = At(garage, kClassAFace[0], kClassAFace[1]);  // beside the label, on the button
    EXPECT_GT(button.r, 230);
    EXPECT_GT(button.g, 230);
    EXPECT_GT(button.b, 230);
    const render::Color32 bar = At(garage, kClassBar[0], kClassBar[1]);
    EXPECT_LT(bar.r, 60);
}

TEST_F(WindowTest, TheDrivingSceneDrawsTheRoadTheFuelGaugeThePadsFacesAndTheSpeed) {
    ReturningPlayer(1000);
    // The scripted player's garage visit takes some 15 s before it drives off; a seed keeps it to
    // one path whatever the machine is doing.
    const render::Texture2D driving = Shot(" --autoplay --seed 1", 1200, "driving");
    EXPECT_GT(Variety(driving), 30u);
    const render::Color32 fuel = At(driving, 185, 34);  // the fuel gauge's amber fill
    EXPECT_GT(fuel.r, 200);
    EXPECT_GT(fuel.g, 120);
    EXPECT_LT(fuel.b, 80);
    // Each pad, and the speed readout's panel, has its white picture or label on it (a new player
    // steers with the left and right buttons; the wheel is hidden then).
    struct Region {
        const char* what;
        int left, top, right, bottom;
    };
    for (Region r :
         {Region{"left", 25, 570, 105, 650}, Region{"right", 235, 570, 315, 650}, Region{"brake", 985, 540, 1085, 680},
          Region{"gas", 1135, 530, 1235, 690}, Region{"nitro", 1145, 415, 1235, 505},
          Region{"hand brake", 45, 415, 135, 505}, Region{"speed", 375, 632, 525, 668}}) {
        SCOPED_TRACE(r.what);
        EXPECT_GT(WhiteIn(driving, r.left, r.top, r.right, r.bottom), 40);
    }
}

TEST_F(WindowTest, ClicksInTheWindowChangeTheClassAndTheCarOnShow) {
    ReturningPlayer(1000);
    const render::Texture2D before = Shot(Click("GARAGE", 5), 40, "before");
    EXPECT_TRUE(RedCarOnShow(before)) << "the red starter car stands in the garage";
    EXPECT_TRUE(Reddish(At(before, 122, 570))) << "and heads the list";

    const render::Texture2D classA = Shot(Click("GARAGE", 5) + Click("A_Class", 15), 40, "classA");
    EXPECT_FALSE(Reddish(At(classA, 122, 570))) << "the first class button shows the A class cars for sale";

    const render::Texture2D after =
        Shot(Click("GARAGE", 5) + Click("B_Class", 15) + Click("Harbor GT", 25) + Click("CLOSE", 32), 45, "after");
    EXPECT_FALSE(Reddish(At(after, 122, 570))) << "the B class list starts with another car";
    EXPECT_FALSE(RedCarOnShow(after)) << "the car pressed in the list is on show";
}

// The paint page's sliders, dragged to their ends by the mouse, change how the car on show is
// lit: metal reflects the sky and a smooth coat a tight highlight. The panels round it stay.
TEST_F(WindowTest, ThePaintPagesMetallicAndSmoothnessSlidersVisiblyChangeTheCar) {
    ReturningPlayer(1000);
    const std::string paint = Click("GARAGE", 5) + Click("PAINT", 15);
    const render::Texture2D plain = Shot(paint, 45, "plain");
    const render::Texture2D shiny = Shot(paint + Click("Metallic", 25) + Click("Smoothness", 31), 45, "shiny");
    auto change = [&](int left, int top, int right, int bottom) {
        long sum = 0, pixels = 0;
        for (int y = top; y < bottom; y += 2)
            for (int x = left; x < right; x += 2) {
                const render::Color32 a = At(plain, x, y), b = At(shiny, x, y);
                sum += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
                ++pixels;
            }
        return static_cast<double>(sum) / static_cast<double>(pixels * 3);
    };
    EXPECT_GT(change(480, 300, 800, 480), 6.0) << "the car looks different";
    EXPECT_LT(change(40, 240, 320, 480), 0.5) << "the stats panel beside it does not";
}

TEST_F(WindowTest, BuyingALockedCarThroughTheWindowTakesItsPrice) {
    ReturningPlayer(5000);
    Shot(Click("GARAGE", 5) + Click("B_Class", 15) + Click("Harbor GT", 25) + Click("BUY", 35), 50, "bought");
    EXPECT_EQ(Coins(), "0") << "the first B class car costs 5000";

    ReturningPlayer(4999);  // one coin short: nothing is taken
    Shot(Click("GARAGE", 5) + Click("B_Class", 15) + Click("Harbor GT", 25) + Click("BUY", 35), 50, "short");
    EXPECT_EQ(Coins(), "4999");
}

TEST_F(WindowTest, TheMenuMusicReachesTheAudioDevice) {
    ReturningPlayer(1000);
    const fs::path wave = root / "sound.raw";  // SDL's disk driver: 44.1 kHz stereo floats
    std::string out;
    ASSERT_EQ(Run(display.Environment() + "SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE='" + wave.string() + "' '" +
                      BRIMVALE_DRIVE_EXE + "' --window --size 640x360 --seconds 2 --data-dir '" + data.string() + "'",
                  out),
              0)
        << out;
    const std::string bytes = Slurp(wave);
    std::vector<float> samples(bytes.size() / sizeof(float));
    std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
    ASSERT_GT(samples.size(), 44100u) << "a second of sound or more";
    double energy = 0.0;
    for (float v : samples) energy += static_cast<double>(v) * v;
    EXPECT_GT(std::sqrt(energy / static_cast<double>(samples.size())), 0.005) << "not silence";
}

// Headless nobody looks at the cameras' passes, so they look only at what the game must hear
// (no reflection is drawn, nothing is tinted); in the window everything is drawn. The game
// itself must not tell the two apart: the same seed and frames leave the same saved state and
// the scripted player says the same things, through the garage and the start of a mission.
TEST_F(WindowTest, TheHeadlessAndTheWindowedGamePlayTheSame) {
    // Long enough for the new player's consent, name, settings and garage visit and the first
    // mission's offer on the road (some 30 s).
    const std::string common = " --autoplay --seed 7 --frames 2100 --size 1280x720 --data-dir '";
    const fs::path headlessData = root / "headless";
    fs::create_directories(headlessData);
    std::string headless, windowed;
    ASSERT_EQ(
        Run(std::string("'") + BRIMVALE_DRIVE_EXE + "' --headless" + common + headlessData.string() + "'", headless), 0)
        << headless;
    ASSERT_EQ(
        Run(display.Environment() + "'" + BRIMVALE_DRIVE_EXE + "' --window" + common + data.string() + "'", windowed),
        0)
        << windowed;
    const auto played = [](const std::string& log) {
        std::istringstream lines(log);
        std::string line, kept;
        while (std::getline(lines, line))
            if (line.starts_with("Autoplay: ") || line.starts_with("Scene loaded: ")) kept += line + "\n";
        return kept;
    };
    EXPECT_NE(played(headless).find("Scene loaded: Driving"), std::string::npos) << headless;
    EXPECT_NE(played(headless).find("Autoplay: starting the engine"), std::string::npos) << headless;
    EXPECT_EQ(played(windowed), played(headless));
    std::string headlessPrefs, windowedPrefs;
    ASSERT_EQ(Run(std::string("'") + BRIMVALE_TOOL_EXE + "' --data-dir '" + headlessData.string() + "' prefs list",
                  headlessPrefs),
              0);
    ASSERT_EQ(
        Run(std::string("'") + BRIMVALE_TOOL_EXE + "' --data-dir '" + data.string() + "' prefs list", windowedPrefs),
        0);
    EXPECT_EQ(windowedPrefs, headlessPrefs);
}

}  // namespace

// Clicks in the window, recorded at the input system's drain, play again headless: the replay
// buys the same car from the same starting state and ends with the same saved state.
TEST_F(WindowTest, ASessionRecordedInTheWindowReplaysHeadlessToTheSameSavedState) {
    ReturningPlayer(5000);
    const fs::path recording = root / "session.rec";
    Shot(Click("GARAGE", 5) + Click("B_Class", 15) + Click("Harbor GT", 25) + Click("BUY", 35) + " --record '" +
             recording.string() + "'",
         50, "recorded");
    ASSERT_EQ(Coins(), "0") << "the recorded player bought the first B class car";
    std::string played;
    Run(std::string("'") + BRIMVALE_TOOL_EXE + "' --data-dir '" + data.string() + "' prefs list", played);

    const fs::path again = root / "again";
    fs::create_directories(again);
    std::string out;
    ASSERT_EQ(Run(std::string("'") + BRIMVALE_DRIVE_EXE + "' --replay '" + recording.string() + "' --data-dir '" +
                      again.string() + "'",
                  out),
              0)
        << out;
    std::string replayed;
    Run(std::string("'") + BRIMVALE_TOOL_EXE + "' --data-dir '" + again.string() + "' prefs list", replayed);
    EXPECT_EQ(replayed, played);
}

// A player-action script in the window: its presses go through the window's own input beside
// the mouse, and its screenshot is the window as drawn, written beside the script.
TEST_F(WindowTest, AScriptInTheWindowPressesThroughItAndTakesItsPicture) {
    ReturningPlayer(1000);
    const fs::path script = root / "steps.txt";
    std::ofstream(script) << "press \"GARAGE\"\nexpect-onscreen \"SHOWROOM\"\nscreenshot shots/garage.png\n";
    std::string out;
    ASSERT_EQ(Run(display.Environment() + "'" + BRIMVALE_DRIVE_EXE + "' --window --size 1280x720 --data-dir '" +
                      data.string() + "' --ui-script '" + script.string() + "'",
                  out),
              0)
        << out;
    render::Texture2D picture(1, 1);
    const std::string bytes = Slurp(root / "shots" / "garage.png");
    ASSERT_TRUE(picture.LoadImage({reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()})) << out;
    EXPECT_EQ(picture.width(), 1280);
    const render::Color32 button = At(picture, kClassAFace[0], kClassAFace[1]);  // the garage's class buttons show
    EXPECT_GT(button.r, 230);
}

// The loading screen on the way from the garage to the road, as the window shows it three times
// in a seeded run (each step of the build a frame of its own): the bar grows from one picture to
// the next, rather than standing empty until the road is there.
TEST_F(WindowTest, TheLoadingBarGrowsInTheWindowOnTheWayToTheRoad) {
    ReturningPlayer(1000);
    const fs::path script = root / "load.txt";
    std::ofstream(script) << "press \"PLAY\"\nscreenshot shots/1.png\nscreenshot shots/2.png\nscreenshot shots/3.png\n";
    std::string out;
    ASSERT_EQ(
        Run(display.Environment() + "'" + BRIMVALE_DRIVE_EXE + "' --window --seed 1 --size 1280x720 --data-dir '" +
                data.string() + "' --ui-script '" + script.string() + "'",
            out),
        0)
        << out;
    // On the loading screen's black, its caption and its bar are what is white.
    std::vector<int> white;
    for (const char* shot : {"1.png", "2.png", "3.png"}) {
        render::Texture2D picture(1, 1);
        const std::string bytes = Slurp(root / "shots" / shot);
        ASSERT_TRUE(picture.LoadImage({reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()})) << out;
        EXPECT_LT(At(picture, 40, 700).r, 20) << shot << ": the loading screen";
        white.push_back(WhiteIn(picture, 0, 0, 1280, 720));
    }
    EXPECT_LT(white[0], white[1]);
    EXPECT_LT(white[1], white[2]);
}
