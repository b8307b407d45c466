/*
 * Checks the car skin pictures that ship with the game, first as the game loads them and then as
 * files. The first test loads the skins of 30 cars through CarSkins, looks at size and colours,
 * and counts the different designs by their pixels. The second has the tool draw the set again
 * into a temporary folder and compares it with the shipped one byte for byte.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>
#include <string>

#include "garage/CarSkins.h"
#include "platform/render/Texture2D.h"
#include "platform/resources/Resources.h"

namespace fs = std::filesystem;

namespace {

// Binary mode keeps the bytes as they are. A file that cannot be opened reads as an empty string,
// so a missing shipped file shows up as a difference.
std::string Slurp(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Every car has two skins of its own and shares three: each a real, decodable picture large
// enough for its thumbnail, small enough to ship, and a design of its own.
TEST(SkinTextures, EachCarHasTwoOwnSkinsAndThreeSharedAllDistinctLargeEnoughAndSmall) {
    std::set<size_t> designs;
    const fs::path root = resources::Resources::Root();
    for (int car = 0; car < 30; ++car) {
        SCOPED_TRACE(car);
        const auto skins = CarSkins::Load(car);
        ASSERT_EQ(skins.size(), 5u);
        for (size_t i = 0; i < skins.size(); ++i) {
            const render::Texture2D& t = *skins[i];
            EXPECT_GE(t.width(), 400);
            EXPECT_GE(t.height(), 970);
            std::set<uint32_t> colours;
            std::string bytes;
            for (const auto& p : t.GetPixels32()) {
                colours.insert(uint32_t(p.r) << 24 | uint32_t(p.g) << 16 | uint32_t(p.b) << 8 | p.a);
                bytes.append({char(p.r), char(p.g), char(p.b), char(p.a)});
            }
            EXPECT_GE(colours.size(), 2u) << t.name;  // not blank
            // The first two skins are the car's own and the other three are shared, so the shared
            // ones are added once, with car 0. That makes 5 + 29 * 2 = 63 designs, and any two
            // alike would lower the count.
            if (i < 2 || car == 0) designs.insert(std::hash<std::string>{}(bytes));
        }
    }
    EXPECT_EQ(designs.size(), 63u);
    for (const auto& entry : fs::recursive_directory_iterator(root / "cts")) {
        if (entry.is_regular_file()) {
            EXPECT_LE(entry.file_size(), 200u * 1024u) << entry.path();
        }
    }
}

TEST(SkinTextures, TheShippedTexturesAreWhatTheToolDraws) {
    const fs::path out = fs::temp_directory_path() / ("brimvale-skins-drawn-" + std::to_string(getpid()));
    fs::remove_all(out);
    const std::string command =
        std::string("'") + BRIMVALE_TOOL_EXE + "' skins --out '" + out.string() + "' > /dev/null";
    const int raw = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == 0);
    const fs::path shipped = resources::Resources::Root() / "cts";
    int files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(out / "cts")) {
        if (!entry.is_regular_file()) continue;
        ++files;
        const fs::path relative = fs::relative(entry.path(), out / "cts");
        EXPECT_EQ(Slurp(entry.path()), Slurp(shipped / relative)) << relative;
    }
    // Also catches a run that exits with 0 but draws too little, since the loop compares only the
    // files it finds.
    EXPECT_EQ(files, 63);
    fs::remove_all(out);
}

}  // namespace
