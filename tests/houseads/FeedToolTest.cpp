/*
 * Runs the command-line tool's feed commands and checks exit status, output and error text. The
 * sample feed is checked from a file, an asset address and a loopback server; other feeds are made
 * from a manifest and PNG files written to the test's folder, then read back with the check
 * command. Success is status 0, a feed or manifest that cannot be used is 1, and a missing
 * argument is 2.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "houseads/NewCrypt.h"
#include "platform/app/Assets.h"
#include "platform/render/Texture2D.h"
#include "support/LoopbackServer.h"
#include "support/ToolTest.h"

namespace {

namespace fs = std::filesystem;

// Every listing line ends with this prefix and the percent-encoded app id.
const std::string kStore = "https://play.google.com/store/apps/details?id=";

std::string SampleFeedPath() { return app::Assets::Path("houseads/feed.txt").string(); }

// The sample feed, record by record, as `feed check` prints it.
const std::string kSampleListing = "FullScreen\tcom.brimvale.rally\t480x270\t" + kStore + "com.brimvale.rally\n" +
                                   "Banner250x350\tcom.brimvale.haulage\t250x350\t" + kStore +
                                   "com.brimvale.haulage\n" + "Icon200x200\tcom.brimvale.rally\t200x200\t" + kStore +
                                   "com.brimvale.rally\n" + "Banner250x350\tcom.brimvale.parking\t250x350\t" + kStore +
                                   "com.brimvale.parking\n" + "Icon200x200\tcom.brimvale.haulage\t200x200\t" + kStore +
                                   "com.brimvale.haulage\n" + "Icon200x200\tcom.brimvale.parking\t200x200\t" + kStore +
                                   "com.brimvale.parking\n";

// The helpers work in dir_, the folder from ToolTest. Manifests name their images by bare file
// name, with the images lying beside them.
class FeedToolTest : public ToolTest {
protected:
    // The pixels are left as the texture constructor makes them: the listings show only the size.
    void WritePng(const std::string& name, int w, int h) {
        const std::vector<std::uint8_t> png = render::Texture2D(w, h).EncodeToPNG();
        std::ofstream(dir_ / name, std::ios::binary).write(reinterpret_cast<const char*>(png.data()), png.size());
    }
    // Replaces a file of the same name, which the refusal test relies on when it rewrites
    // manifest.json for each case. Binary mode keeps the text byte for byte.
    void Write(const std::string& name, const std::string& text) {
        std::ofstream(dir_ / name, std::ios::binary) << text;
    }
    std::string Path(const std::string& name) const { return (dir_ / name).string(); }
};

TEST_F(FeedToolTest, CheckListsTheSampleFeedFromItsFileItsAssetAddressAndOverHttp) {
    LoopbackServer http;
    http.server.Get("/feed.txt", [](const httplib::Request&, httplib::Response& res) {
        std::ifstream in(SampleFeedPath(), std::ios::binary);
        std::stringstream body;
        body << in.rdbuf();
        res.set_content(body.str(), "text/plain");
    });
    http.server.Get("/gone", [](const httplib::Request&, httplib::Response& res) { res.status = 404; });
    // Nothing below that uses http.Url can work without the server, so a failed start ends the
    // test here.
    ASSERT_TRUE(http.Start());

    for (const std::string& source :
         {SampleFeedPath(), std::string("asset:houseads/feed.txt"), http.Url("/feed.txt")}) {
        // All three sources must give the same listing, so how the feed was fetched leaves no
        // trace in the output.
        const ToolRun run = Tool({"feed", "check", source});
        EXPECT_EQ(run.status, 0) << source << ": " << run.err;
        EXPECT_EQ(run.out, kSampleListing) << source;
    }
    const ToolRun gone = Tool({"feed", "check", http.Url("/gone")});
    EXPECT_EQ(gone.status, 1);
    // A failed download prints nothing on the normal output; the reason goes to the error text
    // alone.
    EXPECT_TRUE(gone.out.empty());
    EXPECT_NE(gone.err.find("download failed: HTTP status 404"), std::string::npos) << gone.err;
    const ToolRun missing = Tool({"feed", "check", Path("no-such-feed.txt")});
    EXPECT_EQ(missing.status, 1);
    EXPECT_NE(missing.err.find("cannot read"), std::string::npos) << missing.err;
}

TEST_F(FeedToolTest, MakeWritesAFeedThatCheckReadsBackAndAStopIsReportedWithItsEntry) {
    WritePng("promo.png", 25, 35);
    WritePng("icon.png", 20, 20);
    Write("manifest.json", R"({"entries": [
        {"kind": "Banner250x350", "image": "promo.png", "bundle_id": "com.example.promo"},
        {"kind": "Icon200x200", "image": "icon.png", "bundle_id": "com.example.icon&x=1"}]})");
    const ToolRun made = Tool({"feed", "make", Path("manifest.json"), Path("feed.txt")});
    // The checks below read the feed written here, so the test stops if it was not made.
    ASSERT_EQ(made.status, 0) << made.err;
    EXPECT_EQ(made.out, "wrote 2 ads to " + Path("feed.txt") + "\n");

    // The id column shows & and = as they are, while the link carries them as %26 and %3D so that
    // they stay inside the id's value.
    const std::string listing = "Banner250x350\tcom.example.promo\t25x35\t" + kStore + "com.example.promo\n" +
                                "Icon200x200\tcom.example.icon&x=1\t20x20\t" + kStore + "com.example.icon%26x%3D1\n";
    const ToolRun checked = Tool({"feed", "check", Path("feed.txt")});
    EXPECT_EQ(checked.status, 0) << checked.err;
    EXPECT_EQ(checked.out, listing);

    // The same feed with a broken third entry: the records before it, then the stop.
    Write("broken.txt", Slurp(dir_ / "feed.txt") + "spliting[{bits}]137-80-NaN[{/bits}]");
    // The appended text begins with the separator, which makes it entry 3, and its NaN is no byte
    // value.
    const ToolRun stopped = Tool({"feed", "check", Path("broken.txt")});
    EXPECT_EQ(stopped.status, 1);
    EXPECT_EQ(stopped.out, listing);
    // Searching backwards from position 0 can match only at the start, so this checks how the
    // error text begins. Entries are counted from 1 here, unlike the zero-based entries[0] of
    // manifest complaints.
    EXPECT_EQ(stopped.err.rfind("stopped at entry 3: image field is not decimal bytes", 0), 0u) << stopped.err;
}

TEST_F(FeedToolTest, CheckPrintsBundleIdsEscapedSoNoTerminalSequencePassesThrough) {
    WritePng("icon.png", 20, 20);
    // A title change, a bell, a tab and a backslash in the app id, as a hostile feed would carry.
    Write("manifest.json", R"({"entries": [
        {"kind": "Icon200x200", "image": "icon.png", "bundle_id": "com.evil\u001b]0;owned\u0007\tx\\y"}]})");
    // The manifest is accepted as it is: control characters in an id are dealt with when the feed
    // is listed, not when it is made.
    ASSERT_EQ(Tool({"feed", "make", Path("manifest.json"), Path("feed.txt")}).status, 0);
    const ToolRun checked = Tool({"feed", "check", Path("feed.txt")});
    EXPECT_EQ(checked.status, 0) << checked.err;
    // The id is escaped twice, in two ways. In its own column the escape character becomes \x1b,
    // the bell \x07, the tab \x09 and the backslash is doubled; in the link the same bytes are
    // percent-encoded. An unescaped tab would also look like a column break, since tabs separate
    // the columns.
    EXPECT_EQ(checked.out, "Icon200x200\tcom.evil\\x1b]0;owned\\x07\\x09x\\\\y\t20x20\t" + kStore +
                               "com.evil%1B%5D0%3Bowned%07%09x%5Cy\n");
}

TEST_F(FeedToolTest, MakeRefusesAManifestItCannotTurnIntoAWorkingFeed) {
    WritePng("ok.png", 4, 4);
    // The name ends in .png but the content starts with a GIF signature, so the refusal has to
    // come from the bytes.
    Write("not-a-png.png", "GIF89a");
    // Each manifest is paired with a piece of the complaint it must cause.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"entries": [{"kind": "Poster", "image": "ok.png", "bundle_id": "a.b"}]})", "entries[0].kind"},
        {R"({"entries": [{"kind": "Icon200x200", "image": "not-a-png.png", "bundle_id": "a.b"}]})", "not a PNG file"},
        {R"({"entries": [{"kind": "Icon200x200", "image": "none.png", "bundle_id": "a.b"}]})", "cannot read"},
        {R"({"entries": [{"kind": "Icon200x200", "image": "ok.png"}]})", "entries[0].bundle_id"},
        {R"({"entries": []})", "lists no ads"},
        {R"([1, 2])", "not a JSON object"},
    };
    for (const auto& [manifest, complaint] : cases) {
        Write("manifest.json", manifest);
        const ToolRun run = Tool({"feed", "make", Path("manifest.json"), Path("out.txt")});
        EXPECT_EQ(run.status, 1) << manifest;
        EXPECT_NE(run.err.find(complaint), std::string::npos) << manifest << ": " << run.err;
        // A refused manifest leaves no output file. The cases share the name out.txt, so a file
        // written by one would fail the later ones too.
        EXPECT_FALSE(fs::exists(dir_ / "out.txt")) << manifest;
    }
}

TEST_F(FeedToolTest, ProtectPrintsTheScrambledFormTheGameReads) {
    const ToolRun run = Tool({"feed", "protect", "https://feeds.example.com/house?K=1"});
    ASSERT_EQ(run.status, 0) << run.err;
    ASSERT_FALSE(run.out.empty());
    // Drops the newline that ends the output, which is not part of the protected string.
    const std::string scrambled = run.out.substr(0, run.out.size() - 1);
    // Scrambling puts markers in place of the letter K, so none may remain; decrypting must undo
    // that and give the address back with its own K.
    EXPECT_EQ(scrambled.find('K'), std::string::npos);
    EXPECT_EQ(NewCrypt::Decrypt(scrambled), "https://feeds.example.com/house?K=1");
    // Status 2 marks wrong usage, as opposed to the 1 of a command that was understood but failed.
    EXPECT_EQ(Tool({"feed", "protect"}).status, 2);
}

}  // namespace
