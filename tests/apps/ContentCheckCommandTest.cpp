/*
 * Runs the tool's content check as a separate process and judges it by its exit status and printed
 * text. The fault tests copy the shipped assets to a temporary folder, spoil one file there and
 * expect the message to name that file and the fault. Status 0 means sound content, 1 a fault
 * found and 2 arguments the command does not accept.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/app/Assets.h"
#include "platform/prefs/TempDir.h"

namespace fs = std::filesystem;

namespace {

struct Outcome {
    int status = -1;
    std::string out;
};

// The argument goes into the shell command as it stands, so callers add their own quotes. That
// lets a test pass no argument, one empty argument or two.
Outcome ContentCheck(const std::string& dirArgument, const fs::path& scratch) {
    const fs::path outFile = scratch / "out.txt";
    const std::string command =
        std::string("'") + BRIMVALE_TOOL_EXE + "' content check " + dirArgument + " >'" + outFile.string() + "' 2>&1";
    const int raw = std::system(command.c_str());
    // std::system returns a wait status, which has to be unpacked to get the exit code; -1 marks a
    // run that did not exit normally.
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, prefs_test::ReadBytes(outFile)};
}

TEST(ContentCheckCommand, TheShippedContentIsSound) {
    prefs_test::TempDir scratch;
    const Outcome r = ContentCheck("", scratch.path());
    EXPECT_EQ(r.status, 0) << r.out;
    EXPECT_NE(r.out.find("is sound"), std::string::npos) << r.out;
}

TEST(ContentCheckCommand, TheFirstFaultIsNamedWithItsFileAndPlace) {
    struct Case {
        const char* file;
        const char* text;  // nullptr: the file is missing
        const char* says;
    };
    const Case cases[] = {
        {"cars.json", "{\"cars\": [\n  {\"name\": \"Rex\",, }]}", "cars.json:2:18: syntax error"},
        {"cars.json", R"({"cars": [{"name": "Rex", "class": "Q_Class"}]})", "cars[0].class must be one of"},
        {"missions.json", R"({"meetingPoints": [{"along": 1}], "missions": [{"type": "Race", "time": 5}]})",
         "missions[0].start is missing"},
        {"driving_map.json", nullptr, "driving_map.json cannot be read"},
        {"ad_network.json", R"({"units": {"banner": {"latency_seconds": -1}}})", "units[\"banner\"].latency_seconds"},
        {"ad_network.json", "[", "ad_network.json:1:2: syntax error"},
        {"ads.json", R"({"banners": [)", "ads.json:1:14: syntax error"},
        {"products.json", R"({"products": {}})", "products must be a list"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + ": " + (c.text ? c.text : "missing"));
        prefs_test::TempDir dir;
        const fs::path content = dir.path() / "content";
        // A new full copy for each case leaves the spoiled file as the only difference from the
        // shipped content.
        fs::copy(app::Assets::Path("content"), content, fs::copy_options::recursive);
        if (c.text)
            std::ofstream(content / c.file, std::ios::trunc) << c.text;
        else
            fs::remove(content / c.file);
        const Outcome r = ContentCheck("'" + content.string() + "'", dir.path());
        EXPECT_EQ(r.status, 1);
        // Checked apart from the message because some expected texts, such as "products must be a
        // list", do not include the file name.
        EXPECT_NE(r.out.find(c.file), std::string::npos) << r.out;
        EXPECT_NE(r.out.find(c.says), std::string::npos) << r.out;
    }
}

// The models beside the content are checked too: a file cut short is refused with its reason,
// and a model the game needs must be there.
TEST(ContentCheckCommand, ABrokenOrMissingModelIsNamedWithItsFileAndTheReason) {
    struct Case {
        const char* file;
        bool missing;  // else cut short
        const char* says;
    };
    const Case cases[] = {
        {"props/cone.glb", false, "bytes but the file has"},
        {"cars/pebble.glb", true, "missing, and the game needs it"},
        {"rims/rim_4.glb", true, "missing, and the game needs it"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        prefs_test::TempDir dir;
        fs::copy(app::Assets::Path("content"), dir.path() / "content", fs::copy_options::recursive);
        // The tool is given only the content folder, so the models must lie next to it under this
        // name to be the ones it checks.
        fs::copy(app::Assets::Path("models"), dir.path() / "models", fs::copy_options::recursive);
        const fs::path model = dir.path() / "models" / c.file;
        if (c.missing)
            fs::remove(model);
        else
            fs::resize_file(model, fs::file_size(model) / 2);
        // A GLB header states the length of the whole file, so a file cut to half its size no
        // longer agrees with its own header.
        const Outcome r = ContentCheck("'" + (dir.path() / "content").string() + "'", dir.path());
        EXPECT_EQ(r.status, 1);
        EXPECT_NE(r.out.find(c.file), std::string::npos) << r.out;
        EXPECT_NE(r.out.find(c.says), std::string::npos) << r.out;
    }
}

TEST(ContentCheckCommand, AFolderThatIsNotThereOrBadArgumentsAreRefused) {
    prefs_test::TempDir scratch;
    // A well-formed argument that names no folder counts as a failed check, hence 1 and not 2.
    EXPECT_EQ(ContentCheck("'" + (scratch.path() / "nowhere").string() + "'", scratch.path()).status, 1);
    EXPECT_EQ(ContentCheck("a b", scratch.path()).status, 2);
    // The quotes pass one empty argument, which is refused, whereas the shipped-content test
    // passes none at all.
    EXPECT_EQ(ContentCheck("''", scratch.path()).status, 2);
}

}  // namespace
