/*
 * Installs the build into a temporary prefix with CMake and checks that the result works and is
 * complete. RunShell() starts the commands away from the source folder and without an assets
 * override, so the installed programs have to find the installed assets by themselves. One test
 * plays the game, uses the tool on the data it saved, then removes an asset to show which copy was
 * in use. The other checks the desktop files, icons, fonts and stripped programs.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/render/Texture2D.h"

namespace fs = std::filesystem;

namespace {

// A file that cannot be opened gives an empty string, so a missing output or text file shows up as
// a failed search in the tests.
std::string Slurp(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Runs a shell command from the root folder (so nothing is found through the working directory)
// without an assets override; returns its exit code, its output in `out`.
int RunShell(const std::string& command, const fs::path& outFile, std::string& out) {
    // env has to start the command, so it must begin with a program and not a shell builtin.
    // Standard error joins the output in one file, so tests find messages from either stream in
    // `out`.
    const std::string line = "cd / && env -u BRIMVALE_ASSETS_DIR " + command + " >'" + outFile.string() + "' 2>&1";
    const int raw = std::system(line.c_str());
    out = Slurp(outFile);
    // -1 stands for a shell that did not exit normally.
    return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
}

// Each test gets an empty data directory and has to install for itself. The destructor removes the
// whole tree, also after a failed ASSERT, which only leaves the test body.
class InstallTest : public ::testing::Test {
protected:
    // Must stay the first member: the paths below are built from it, and members are initialised
    // in the order they are declared.
    fs::path root = fs::temp_directory_path() / ("brimvale-install-" + std::to_string(::getpid()));
    fs::path prefix = root / "prefix";
    fs::path data = root / "data";
    fs::path out = root / "out";

    InstallTest() { fs::create_directories(data); }
    ~InstallTest() override { fs::remove_all(root); }

    // BRIMVALE_EMULATOR: what runs the programs of a cross build (empty in a native one).
    std::string Installed(const std::string& program) const {
        // The emulator is left unquoted so that it may carry arguments of its own; when it is
        // empty, only a harmless leading space remains.
        return std::string(BRIMVALE_EMULATOR) + " '" + (prefix / "bin" / program).string() + "'";
    }
};

TEST_F(InstallTest, TheInstalledGameAndToolRunFromTheInstallTreeOnItsAssets) {
    std::string text;
    ASSERT_EQ(RunShell(std::string("'") + BRIMVALE_CMAKE_COMMAND + "' --install '" + BRIMVALE_BINARY_DIR +
                           "' --prefix '" + prefix.string() + "'",
                       out, text),
              0)
        << text;
    const fs::path assets = prefix / "share/brimvale-drive/assets";
    for (const fs::path& file : {prefix / "bin/brimvale-drive", prefix / "bin/brimvale-tool",
                                 assets / "content/cars.json", assets / "config/settings.json"})
        EXPECT_TRUE(fs::exists(file)) << file;

    const std::string game =
        Installed("brimvale-drive") + " --autoplay --seconds 20 --data-dir '" + data.string() + "'";
    ASSERT_EQ(RunShell(game, out, text), 0) << text;
    // These lines belong to a new player, so the data directory must still be unused when the game
    // first runs.
    for (const char* line : {"Scene loaded: Garage", "Autoplay: coins 1000, fuel 5, owned cars 1/30"})
        EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;

    // The tool reads the installed settings (the pass phrase) and the game's saved data.
    const std::string tool = Installed("brimvale-tool") + " --data-dir '" + data.string() + "' ";
    ASSERT_EQ(RunShell(tool + "protect hello", out, text), 0) << text;
    // Takes the first line of the output without its newline. It is a copy, as the next RunShell()
    // overwrites `text`.
    const std::string sealed = text.substr(0, text.find('\n'));
    ASSERT_EQ(RunShell(tool + "unprotect '" + sealed + "'", out, text), 0) << text;
    EXPECT_EQ(text, "hello\n");
    ASSERT_EQ(RunShell(tool + "prefs list", out, text), 0) << text;
    EXPECT_FALSE(text.empty());

    // What the game read was the install tree's copy, not the source folder's: without it the
    // game refuses to start.
    fs::remove(assets / "content/cars.json");
    // The same command that succeeded above now has to fail, and the message must name the file
    // under the prefix.
    ASSERT_EQ(RunShell(game, out, text), 1) << text;
    EXPECT_NE(text.find("Car catalogue " + (assets / "content/cars.json").string() + " cannot be read"),
              std::string::npos)
        << text;
}

// What a desktop needs to list and start the game: the launcher, the icon at every size, the
// AppStream description (both valid by their own tools), the font and its licence, and stripped
// programs.
TEST_F(InstallTest, TheInstallTreeHoldsTheLauncherTheIconsTheDescriptionAndTheFont) {
    std::string text;
    ASSERT_EQ(RunShell(std::string("'") + BRIMVALE_CMAKE_COMMAND + "' --install '" + BRIMVALE_BINARY_DIR +
                           "' --prefix '" + prefix.string() + "'",
                       out, text),
              0)
        << text;
    const fs::path share = prefix / "share";
    const fs::path launcher = share / "applications/com.brimvale.drive.desktop";
    const fs::path metainfo = share / "metainfo/com.brimvale.drive.metainfo.xml";
    ASSERT_TRUE(fs::exists(launcher));
    ASSERT_TRUE(fs::exists(metainfo));
    EXPECT_EQ(RunShell("desktop-file-validate '" + launcher.string() + "'", out, text), 0) << text;
    EXPECT_EQ(RunShell("appstreamcli validate --no-net '" + metainfo.string() + "'", out, text), 0) << text;
    const std::string entry = Slurp(launcher), description = Slurp(metainfo);
    // The newlines on both sides make this match a whole line, so an Exec entry with a path or
    // extra arguments would fail.
    EXPECT_NE(entry.find("\nExec=brimvale-drive\n"), std::string::npos) << "the program installed in bin/";
    EXPECT_NE(entry.find("\nIcon=com.brimvale.drive\n"), std::string::npos);
    EXPECT_NE(description.find("<release version=\"" + std::string(BRIMVALE_VERSION) + "\""), std::string::npos)
        << "the project's version";
    EXPECT_NE(description.find("<launchable type=\"desktop-id\">com.brimvale.drive.desktop</launchable>"),
              std::string::npos);

    for (int side : {48, 64, 128, 256, 512}) {
        const std::string size = std::to_string(side) + "x" + std::to_string(side);
        const fs::path icon = share / "icons/hicolor" / size / "apps/com.brimvale.drive.png";
        const std::string bytes = Slurp(icon);
        render::Texture2D picture(1, 1);
        // Decoding the file shows that it is a real image; the size checks then compare it with
        // the directory it lies in, such as 48 by 48 in 48x48.
        ASSERT_TRUE(picture.LoadImage({reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()})) << icon;
        EXPECT_EQ(picture.width(), side);
        EXPECT_EQ(picture.height(), side);
    }
    const fs::path fonts = share / "brimvale-drive/assets/fonts";
    for (const char* file :
         {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf", "DejaVuSans-Oblique.ttf", "DejaVuSans-BoldOblique.ttf"})
        EXPECT_TRUE(fs::exists(fonts / file)) << file;
    EXPECT_NE(Slurp(fonts / "LICENSE").find("Bitstream Vera"), std::string::npos);

    for (const char* program : {"brimvale-drive", "brimvale-tool"}) {
        ASSERT_EQ(RunShell("readelf -S " + Installed(program), out, text), 0) << text;
        // Stripping removes the .symtab section, so its name must not appear in the section list.
        EXPECT_EQ(text.find(".symtab"), std::string::npos) << program << " is not stripped";
    }
    ASSERT_EQ(RunShell(Installed("brimvale-drive") + " --version", out, text), 0) << text;
    EXPECT_EQ(text, std::string("brimvale-drive ") + BRIMVALE_VERSION + "\n");
}

}  // namespace
