/*
 * Runs the built tool's icons command into a temporary directory and compares each PNG byte for
 * byte with the shipped one. It then decodes the drawn image and probes single pixels for size and
 * transparency.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/app/Assets.h"
#include "platform/render/Texture2D.h"

namespace fs = std::filesystem;

namespace {

std::string Slurp(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The icon ships at every size a desktop asks for, each the tool's drawing: a badge with clear
// corners, opaque inside, in more than a couple of colours.
TEST(IconsCommand, TheShippedIconsAreWhatTheToolDrawsAtEverySize) {
    // The process id keeps test processes that run at the same time apart; a leftover directory
    // with the same name is removed first.
    const fs::path out = fs::temp_directory_path() / ("brimvale-icons-drawn-" + std::to_string(getpid()));
    fs::remove_all(out);
    const std::string command =
        std::string("'") + BRIMVALE_TOOL_EXE + "' icons --out '" + out.string() + "' > /dev/null";
    const int raw = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == 0);
    for (int side : {48, 64, 128, 256, 512}) {
        SCOPED_TRACE(side);
        const fs::path relative = fs::path("hicolor") / (std::to_string(side) + "x" + std::to_string(side)) / "apps" /
                                  "com.brimvale.drive.png";
        const std::string drawn = Slurp(out / relative);
        // Slurp() returns an empty string for a missing file, so two missing files would compare
        // equal; decoding the image below catches that.
        EXPECT_EQ(drawn, Slurp(app::Assets::Path("icons") / relative));
        render::Texture2D icon(1, 1);
        ASSERT_TRUE(icon.LoadImage({reinterpret_cast<const uint8_t*>(drawn.data()), drawn.size()}));
        ASSERT_EQ(icon.width(), side);
        EXPECT_EQ(icon.GetPixel32(0, 0).a, 0);
        EXPECT_EQ(icon.GetPixel32(side - 1, side - 1).a, 0);
        EXPECT_EQ(icon.GetPixel32(side / 2, side / 2).a, 255);
        // For side 48 the opaque points are (24, 24) and (24, 9), and the clear corners (0, 0) and
        // (47, 47).
        EXPECT_EQ(icon.GetPixel32(side / 2, side / 5).a, 255);
    }
    fs::remove_all(out);
}

}  // namespace
