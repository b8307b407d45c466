#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/app/Assets.h"

namespace fs = std::filesystem;

namespace {

// The game's executable looks for its assets from its own folder: the install layout first, then
// assets/ beside it (the build tree), else the working directory's.
TEST(AssetsTest, TheRootIsFoundFromTheExecutablesFolder) {
    const fs::path root = fs::temp_directory_path() / ("brimvale-assets-root-" + std::to_string(::getpid()));
    fs::remove_all(root);
    struct Case {
        const char* name;
        const char* made;      // folder made under root ("" for none)
        const char* exeDir;    // the executable's folder under root
        const char* expected;  // under root, or "assets" for the working directory's
    } cases[] = {
        {"installed", "share/brimvale-drive/assets", "bin", "share/brimvale-drive/assets"},
        {"build tree", "build/assets", "build", "build/assets"},
        {"neither", "", "elsewhere", "assets"},
    };
    for (const Case& c : cases) {
        fs::remove_all(root);
        fs::create_directories(root / c.exeDir);
        if (*c.made) fs::create_directories(root / c.made);
        const fs::path expected = std::string(c.expected) == "assets" ? fs::path("assets") : root / c.expected;
        EXPECT_EQ(app::Assets::RootBeside(root / c.exeDir), expected) << c.name;
    }
    // Both present: an installed game never reads a stray assets/ beside it.
    fs::create_directories(root / "bin/assets");
    fs::create_directories(root / "share/brimvale-drive/assets");
    EXPECT_EQ(app::Assets::RootBeside(root / "bin"), root / "share/brimvale-drive/assets");
    EXPECT_EQ(app::Assets::RootBeside(""), fs::path("assets"));
    fs::remove_all(root);
}

}  // namespace
