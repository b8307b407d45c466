/*
 * Checks how Resources finds texts and folders of PNG textures by name below a root folder, and
 * how it refuses or skips what it cannot use. The root is static, so the fixture points it at a
 * scratch folder before each test and resets it afterwards. Captured log messages show why a load
 * gave nothing.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/app/Assets.h"
#include "platform/engine/Debug.h"
#include "platform/render/Texture2D.h"
#include "platform/resources/Resources.h"
#include "support/ScratchDir.h"

namespace fs = std::filesystem;
using resources::Resources;

namespace {

// A private resource folder per test.
class ResourcesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The scratch folder lies one level above the resource folder, so a test can place a file
        // outside the resources that is still cleaned up with the scratch folder.
        root_ = scratch_.path();
        fs::create_directories(root_ / "Resources");
        Resources::SetRoot(root_ / "Resources");
    }
    void TearDown() override { Resources::ResetRoot(); }
    void Write(const std::string& relative, const std::string& bytes) {
        fs::path file = root_ / "Resources" / relative;
        fs::create_directories(file.parent_path());
        // Binary mode keeps line ends as given. The temporary stream closes at the end of the
        // statement, so the file is complete before a load reads it.
        std::ofstream(file, std::ios::binary) << bytes;
    }
    // The pixels are left at their defaults; the tests tell these images apart by size.
    void WritePng(const std::string& relative, int width, int height) {
        render::Texture2D image(width, height);
        auto png = image.EncodeToPNG();
        Write(relative, std::string(png.begin(), png.end()));
    }

    test_support::ScratchDir scratch_{"resources-test"};
    fs::path root_;
    engine::LogCapture log;
};

}  // namespace

TEST_F(ResourcesTest, ATextIsLoadedWholeByItsNameWithoutExtension) {
    Write("missions.txt", "first\nsecond\r\n\nlast");
    Write("cts/notes.json", "{}");
    auto text = Resources::LoadText("missions");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->name(), "missions");
    EXPECT_EQ(text->text(), "first\nsecond\r\n\nlast");  // bytes as stored, line ends included
    // The folder is part of the lookup but not of the asset's name, and a .json file is found just
    // as a .txt file is.
    auto nested = Resources::LoadText("cts/notes");
    ASSERT_NE(nested, nullptr);
    EXPECT_EQ(nested->name(), "notes");
    EXPECT_EQ(nested->text(), "{}");
}

TEST_F(ResourcesTest, AMissingTextIsNullAndLogged) {
    EXPECT_EQ(Resources::LoadText("missions"), nullptr);
    EXPECT_TRUE(log.Contains("Text resource not found: missions"));
}

TEST_F(ResourcesTest, NamesThatWouldLeaveTheFolderAreRefused) {
    // This file really exists, so a null result for ../outside comes from the refusal and not from
    // a missing file. Likewise ./inside is refused although plain inside loads.
    Write("../outside.txt", "secret");
    Write("inside.txt", "fine");
    for (const char* name : {"../outside", "/etc/passwd", "a/../../outside", "./inside", ""}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(Resources::LoadText(name), nullptr);
        EXPECT_TRUE(Resources::Resolve(name).empty());
    }
    EXPECT_TRUE(log.Contains("Resource name refused: ../outside"));
    EXPECT_NE(Resources::LoadText("inside"), nullptr);
}

// Written in the order b, a to show that the result is sorted. The extension matches in either
// case, and the differing sizes prove which image is which.
TEST_F(ResourcesTest, AFolderOfTexturesLoadsItsPngsInNameOrderAndSkipsBrokenOnes) {
    WritePng("cts/c2/b.png", 2, 3);
    WritePng("cts/c2/a.PNG", 4, 1);
    Write("cts/c2/broken.png", "not a png");
    Write("cts/c2/readme.txt", "ignored");
    WritePng("cts/c2/deeper/c.png", 1, 1);  // only the folder itself, not below it
    auto textures = Resources::LoadAllTextures("cts/c2");
    ASSERT_EQ(textures.size(), 2u);
    EXPECT_EQ(textures[0]->name, "a");
    EXPECT_EQ(textures[0]->width(), 4);
    EXPECT_EQ(textures[1]->name, "b");
    EXPECT_EQ(textures[1]->height(), 3);
    EXPECT_TRUE(log.Contains("broken.png"));
    // A missing folder and a name that leads outside both give an empty list.
    EXPECT_TRUE(Resources::LoadAllTextures("cts/none").empty());
    EXPECT_TRUE(Resources::LoadAllTextures("..").empty());
}

TEST_F(ResourcesTest, TheDefaultRootIsTheShippedResourceFolder) {
    Resources::ResetRoot();
    EXPECT_EQ(Resources::Root(), app::Assets::Root() / "Resources");
}
