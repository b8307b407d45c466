/*
 * Checks how a house-ad feed becomes records and how those reach the screen. Some tests call
 * NewAd::ReadFeed on hand-written bodies and look at the records and the place where reading
 * stopped; others pass a body to DecryptAndProceed on a blank registry, or let the registry
 * download one from the loopback server. From the registry the records go on to presenters, to the
 * full-screen layer and to store links. The fixture's log capture supplies the evidence for
 * failures and skipped entries.
 */
#include "houseads/NewAd.h"

#include <gtest/gtest.h>

#include <any>
#include <fstream>
#include <iterator>

#include "houseads/AdList.h"
#include "houseads/HouseAdFixture.h"
#include "houseads/NewAdTimer.h"
#include "houseads/testHouseAd.h"
#include "platform/app/Assets.h"
#include "platform/app/Config.h"
#include "platform/engine/Application.h"
#include "platform/engine/Find.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"

namespace {

using Kind = NewAd::AdTypes;

// Adds the one presenter that a test hands to the registry itself. Banner and icon presenters are
// only created, and find the registry on their own.
class NewAdTest : public HouseAdFixture {
protected:
    // The full-screen presenter the registry feeds once a feed has been read to its end.
    NewA* AttachFullScreen(NewAd& registry) {
        NewA* presenter = Presenter(Kind::FullScreen, "FullScreenAd");
        registry.fullscreenNewA = presenter;
        RunFrames(1);  // its Start finds its image
        return presenter;
    }
};

TEST_F(NewAdTest, ALeadingSplitingAndOneFullScreenEntryFeedTheFullScreenPresenter) {
    // Nothing has been served, so this registry is empty and without error, and the record below
    // can come only from the body passed in by hand.
    NewAd* registry = Registry();
    NewA* fullScreen = AttachFullScreen(*registry);
    // Feed puts a separator before every entry, this first one included. The empty text ahead of
    // it must not count as an entry, or the feed would stop at entry 1.
    registry->DecryptAndProceed(Stripped(Feed({Entry("#FS", "com.brimvale.rally", 48, 27)})));

    ASSERT_EQ(registry->AdObjects.size(), 1u);
    const NewAd::AdObject& record = registry->AdObjects[0];
    EXPECT_EQ(record.AdType, Kind::FullScreen);
    EXPECT_EQ(record.bundleId, "com.brimvale.rally");
    EXPECT_EQ(record.appUrl, "https://play.google.com/store/apps/details?id=com.brimvale.rally");
    EXPECT_EQ(record.texture2d->width(), 48);
    EXPECT_EQ(record.texture2d->height(), 27);
    // The colour that Png paints at (0, 0), so the image really was decoded and not just sized.
    EXPECT_EQ(record.texture2d->GetPixel32(0, 0), (render::Color32{200, 40, 10, 255}));
    ASSERT_NE(record.adImage, nullptr);
    EXPECT_EQ(record.adImage->rect(), (render::Rect{0, 0, 48, 27}));
    EXPECT_EQ(record.adImage->pivot(), (engine::Vector2{0.5f, 0.5f}));
    EXPECT_FLOAT_EQ(record.adImage->pixelsPerUnit(), 100.0f);
    EXPECT_TRUE(registry->adFetched);

    EXPECT_TRUE(fullScreen->isRegistered);
    ASSERT_TRUE(fullScreen->ads.has_value());
    EXPECT_EQ(fullScreen->ads->size(), 1u);
    EXPECT_EQ(fullScreen->UiImage->sprite, record.adImage);
    // Presenter creates the image disabled, so being enabled now is a result of the records
    // arriving.
    EXPECT_TRUE(fullScreen->UiImage->enabled());
}

TEST_F(NewAdTest, TheKindFieldDecidesTheKindAndAnythingElseIsAnIcon) {
    struct Case {
        std::string entry;
        Kind kind;
    };
    // The fields are assembled by hand, because Entry always writes all three in one order.
    const std::string image = "[{bits}]" + Bytes(Png(2, 2)) + "[{/bits}]";
    const std::string bundle = "[{bid}]" + Protected("com.example.kind") + "[{/bid}]";
    // The kind tag has to match exactly: lower case, a leading space or no kind field at all gives
    // an icon, not an error.
    const Case cases[] = {
        {"[{head}]#FS[{/head}]" + image + bundle, Kind::FullScreen},
        {"[{head}]#BN[{/head}]" + image + bundle, Kind::Banner250x350},
        {"[{head}]#IC[{/head}]" + image + bundle, Kind::Icon200x200},
        {"[{head}]#fs[{/head}]" + image + bundle, Kind::Icon200x200},
        {"[{head}] #BN[{/head}]" + image + bundle, Kind::Icon200x200},
        {image + bundle, Kind::Icon200x200},
        // Fields in any order, with free text around them.
        {"promo: " + bundle + " art " + image + " kind [{head}]#BN[{/head}] end", Kind::Banner250x350},
    };
    for (const Case& c : cases) {
        const NewAd::FeedRead read = NewAd::ReadFeed(c.entry);
        // The message quotes only the first 40 characters, since an entry carries its image as a
        // long run of numbers.
        ASSERT_EQ(read.records.size(), 1u) << c.entry.substr(0, 40) << ": " << read.stopReason;
        EXPECT_EQ(read.records[0].AdType, c.kind) << c.entry.substr(0, 40);
        EXPECT_EQ(read.records[0].bundleId, "com.example.kind");
        // Entries count from 1, so 0 means that the feed was read to its end.
        EXPECT_EQ(read.stoppedAtEntry, 0);
    }
}

TEST_F(NewAdTest, BundleIdsDecryptScrambledOrPlainAndAFailureStillMakesARecord) {
    const std::vector<std::uint8_t> salt(32, 1), iv(32, 2);
    // A record whose Base64 text has several K's, so the scrambling really replaces some.
    std::string plain;
    // Seals com.brimvale.k0, k1 and so on until the text holds at least two K's. The text starts
    // out empty, so at least one id is sealed, and the second search runs only once a first K was
    // found.
    for (int i = 0; plain.find('K') == std::string::npos || plain.find("K", plain.find('K') + 1) == std::string::npos;
         ++i)
        plain = crypto::SealedText::Seal("com.brimvale.k" + std::to_string(i), NewCrypt::myepcode(), salt, iv);
    // The loop's counter is gone by now, so the id that was finally sealed is recovered by
    // decrypting it.
    const std::string appId = NewCrypt::Decrypt(plain);
    rng::Generator random(3);
    const std::string scrambled = HouseAdFeedWriter::Scramble(plain, random);
    // Both replacement markers must occur, or the scrambled entry below would not exercise the
    // undoing of each.
    ASSERT_NE(scrambled.find("?-#-?"), std::string::npos);
    ASSERT_NE(scrambled.find("*_*"), std::string::npos);

    const std::string image = "[{bits}]" + Bytes(Png(2, 2)) + "[{/bits}]";
    // Four entries with the same image: a scrambled id, the same id unscrambled, text that is not
    // Base64, and no id field.
    const NewAd::FeedRead read =
        NewAd::ReadFeed(image + "[{bid}]" + scrambled + "[{/bid}]spliting" + image + "[{bid}]" + plain +
                        "[{/bid}]spliting" + image + "[{bid}]not base64 & more[{/bid}]" + "spliting" + image);
    ASSERT_EQ(read.records.size(), 4u) << read.stopReason;
    EXPECT_EQ(read.records[0].bundleId, appId);
    EXPECT_EQ(read.records[1].bundleId, appId);
    // The failure's message stands in for the id, and stays one query value of the link.
    const std::string& failed = read.records[2].bundleId;
    EXPECT_NE(failed.find("Base64"), std::string::npos) << failed;
    // Looks from the question mark onwards: a space, & or # there would end the id's value early,
    // and the failure message contains such characters unless they are encoded.
    EXPECT_EQ(read.records[2].appUrl.find_first_of(" &#", read.records[2].appUrl.find('?')), std::string::npos);
    EXPECT_NE(read.records[3].bundleId, "");  // no bundle field: decrypting "" fails too
    // An id that cannot be decrypted does not stop the feed; only the image and tag errors of the
    // next test do.
    EXPECT_EQ(read.stoppedAtEntry, 0);
}

// A stop ends the reading for good: the good entries placed after a bad one are not counted in
// kept. The stop position counts from 1, so one good entry followed by a bad one gives kept 1 and
// stoppedAt 2.
TEST_F(NewAdTest, ParsingStopsAtABadImageFieldOrAClosingTagBeforeItsOpeningTag) {
    struct Case {
        const char* what;
        std::string body;
        std::size_t kept;
        int stoppedAt;
        const char* reason;
    };
    const std::string good = Entry("#BN", "com.example.good");
    const std::string bundle = "[{bid}]" + Protected("com.example.bad") + "[{/bid}]";
    // 256 is the first number too large for a byte. An image field that is absent, or opened and
    // not closed as in "[{bits}]1", is reported as empty. A separator at the very end opens one
    // more entry with no image, so two good entries and a trailing separator stop at entry 3,
    // whereas a leading separator does no such harm.
    const Case cases[] = {
        {"letters in the image", good + "spliting[{bits}]137-80-x[{/bits}]" + bundle + "spliting" + good, 1, 2,
         "decimal bytes"},
        {"a number above 255", good + "spliting[{bits}]137-256[{/bits}]" + bundle, 1, 2, "decimal bytes"},
        {"an empty image field", "[{bits}][{/bits}]" + bundle + "spliting" + good, 0, 1, "empty"},
        {"no image field", bundle + "spliting" + good, 0, 1, "empty"},
        {"closing tag first", good + "spliting[{/bits}]" + bundle + "[{bits}]137-80", 1, 2, "comes before its opening"},
        {"closing kind tag first", good + "spliting[{/head}]#FS[{head}][{bits}]1-2[{/bits}]" + bundle, 1, 2,
         "[{/head}]"},
        // A closing tag before the opening one is fine while another follows it.
        {"closing tag before and after", "[{/head}]" + good + "spliting[{bits}]1", 1, 2, "empty"},
        {"a body ending with spliting", good + "spliting" + good + "spliting", 2, 3, "empty"},
    };
    for (const Case& c : cases) {
        const NewAd::FeedRead read = NewAd::ReadFeed(c.body);
        EXPECT_EQ(read.records.size(), c.kept) << c.what;
        EXPECT_EQ(read.stoppedAtEntry, c.stoppedAt) << c.what;
        // Only a fragment of the reason is compared, enough to tell the kinds of stop apart.
        EXPECT_NE(read.stopReason.find(c.reason), std::string::npos) << c.what << ": " << read.stopReason;
    }
}

TEST_F(NewAdTest, AStoppedFeedKeepsItsEarlierRecordsButDoesNotFeedTheFullScreenPresenter) {
    NewAd* registry = Registry();
    NewA* fullScreen = AttachFullScreen(*registry);
    // The dash after the 2 promises another number that is missing, so the very first entry stops
    // the feed.
    registry->DecryptAndProceed(Stripped(Feed({"[{bits}]1-2-[{/bits}]"})));
    EXPECT_TRUE(registry->AdObjects.empty());
    EXPECT_FALSE(registry->adFetched);
    EXPECT_TRUE(log.Contains("House ads: the feed stopped at entry 1: image field"));

    // Now one full-screen record is read before the stop. It is kept and counts as fetched, yet
    // the presenter waits for a feed that was read to its end.
    registry->DecryptAndProceed(Stripped(Feed({Entry("#FS", "com.example.one"), "[{bits}]oops[{/bits}]"})));
    EXPECT_EQ(registry->AdObjects.size(), 1u);
    EXPECT_TRUE(registry->adFetched);
    EXPECT_FALSE(fullScreen->isRegistered);
}

TEST_F(NewAdTest, AnImageThatDoesNotDecodeLeavesA2x2TextureAndTheRecordIsKept) {
    // A PNG header claiming 2000 × 2000 on a 100-byte file: refused from the header alone.
    std::vector<std::uint8_t> liar = Png(1, 1);
    // In a PNG the width is at bytes 16 to 19 and the height at 20 to 23, high byte first: 0x07d0
    // is 2000.
    liar[16] = 0, liar[17] = 0, liar[18] = 0x07, liar[19] = 0xd0;
    liar[20] = 0, liar[21] = 0, liar[22] = 0x07, liar[23] = 0xd0;
    const std::string bundle = "[{bid}]" + Protected("com.example.img") + "[{/bid}]";
    // 1-2-3 is a well-formed list of bytes, so the field passes and only the decoding fails. That
    // costs the picture, not the record, unlike the malformed fields that stop a feed.
    const NewAd::FeedRead read =
        NewAd::ReadFeed("[{bits}]1-2-3[{/bits}]" + bundle + "spliting[{bits}]" + Bytes(liar) + "[{/bits}]" + bundle);
    ASSERT_EQ(read.records.size(), 2u);
    for (const NewAd::AdObject& record : read.records) {
        EXPECT_EQ(record.texture2d->width(), 2);
        EXPECT_EQ(record.texture2d->height(), 2);
        ASSERT_NE(record.adImage, nullptr);
        EXPECT_EQ(record.bundleId, "com.example.img");
    }
    EXPECT_TRUE(log.Contains("not a PNG file"));
    EXPECT_TRUE(log.Contains("too short to hold the 2000x2000 image its header claims"));
}

TEST_F(NewAdTest, ImagesPastTheHouseAdLimitsAreSkippedFromTheirHeaderAndTheRestKept) {
    // Room for the images of entries 1, 3 and 5 decoded, not for entry 4's as well.
    app::Config::Set("houseads.max_decoded_bytes", "50000");
    // At four bytes a pixel, entry 1 takes 800 bytes and entry 3 takes 40000, 40800 together.
    // Entry 4 would make that 80800, past 50000, but entry 5 adds only 400 and fits. Entry 2 would
    // need just 8196 bytes; it is refused for being 2049 wide.
    Serve(Feed({Entry("#FS", "com.brimvale.one", 20, 10), Entry("#BN", "com.brimvale.wide", 2049, 1),
                Entry("#IC", "com.brimvale.three", 100, 100), Entry("#IC", "com.brimvale.four", 100, 100),
                Entry("#FS", "com.brimvale.five", 10, 10)}));
    NewAd* registry = Registry();
    // Registry returns at the first line starting with "House ads: ", which may be about a skipped
    // entry, so this waits for the line that follows the registration.
    ASSERT_TRUE(RunFramesUntil([&] { return log.Contains("ads registered from the feed"); }));
    app::Config::Set("houseads.max_decoded_bytes", "67108864");
    std::vector<std::string> kept;
    for (const NewAd::AdObject& record : registry->AdObjects) kept.push_back(record.bundleId);
    // Entry 5 survives although entry 4 did not fit: a skipped image uses none of the budget and
    // does not end the reading.
    EXPECT_EQ(kept, (std::vector<std::string>{"com.brimvale.one", "com.brimvale.three", "com.brimvale.five"}));
    EXPECT_TRUE(
        log.Contains("House ads: skipped the feed's entry 2: its image of 2049x1 is larger than 2048 on a side "
                     "(setting houseads.max_image_side)"));
    EXPECT_TRUE(
        log.Contains("House ads: skipped the feed's entry 4: its image of 100x100 would take the feed's images "
                     "past the decoded size they may have (setting houseads.max_decoded_bytes)"));
}

TEST_F(NewAdTest, TheStoreLinkCarriesTheAppIdAsOneEncodedQueryValue) {
    // Letters, digits and the marks - _ . ~ stay as they are; any other byte becomes a percent
    // sign and two hex digits, so the two UTF-8 bytes of an accented e give %C3%A9. Left alone,
    // the & and = of the third id would start a second id parameter in the link.
    const std::pair<std::string, std::string> cases[] = {
        {"com.brimvale.rally", "com.brimvale.rally"},
        {"com.Game_2.x-y~z", "com.Game_2.x-y~z"},
        {"com.x&id=com.evil", "com.x%26id%3Dcom.evil"},
        {"a b/#?%", "a%20b%2F%23%3F%25"},
        {"caf\xC3\xA9", "caf%C3%A9"},
        {"", ""},
    };
    for (const auto& [id, encoded] : cases)
        EXPECT_EQ(NewAd::LoadUrl(id), "https://play.google.com/store/apps/details?id=" + encoded) << id;
}

TEST_F(NewAdTest, TheFeedIsDownloadedOnceAndItsRecordsReachPresentersThatAsk) {
    Serve(Feed({Entry("#FS", "com.example.fs"), Entry("#BN", "com.example.bn"), Entry("#IC", "com.example.ic")}));
    NewAd* registry = Registry();
    EXPECT_TRUE(registry->adFetched);
    EXPECT_FALSE(registry->isError);
    EXPECT_EQ(registry->AdObjects.size(), 3u);
    EXPECT_EQ(NewAd::adsManager.get(), registry);
    EXPECT_EQ(NewAd::Singleton(), registry);

    // A second registry (a scene opened again) removes itself and downloads nothing.
    Make("Copy")->AddComponent<NewAd>();
    RunFrames(3);
    // The copy is the one that goes, and the request count below shows that it did not download
    // before going.
    EXPECT_EQ(engine::FindObjectsOfType<NewAd>().size(), 1u);
    EXPECT_EQ(feedRequests.load(), 1);

    // Created after the feed was registered and never handed to the registry, so it has to fetch
    // its records itself. Of the three it gets only the one of its own kind.
    NewA* banner = Presenter(Kind::Banner250x350, "Banner");
    RunFrames(2);
    EXPECT_TRUE(banner->isRegistered);
    ASSERT_EQ(banner->ads->size(), 1u);
    EXPECT_EQ((*banner->ads)[0].bundleId, "com.example.bn");
}

TEST_F(NewAdTest, AFailedDownloadHidesThePresentersThatAskAfterwards) {
    // The first address is protected and answers with 404. The second is passed on unprotected and
    // does not start with a slash, so Registry does not turn it into a server address.
    const std::pair<std::string, bool> addresses[] = {
        {"/missing", true},
        // Not a protected string: used as it is, and it is no address we fetch.
        {"plainly not a record", false},
    };
    for (const auto& [address, protect] : addresses) {
        NewAd* registry = Registry(address, protect);
        EXPECT_TRUE(registry->isError) << address;
        EXPECT_TRUE(registry->AdObjects.empty());
        EXPECT_TRUE(log.Contains("House ads: the feed download failed")) << address;
        NewA* icon = Presenter(Kind::Icon200x200, "Icon");
        RunFrames(2);
        EXPECT_FALSE(icon->gameObject()->activeSelf()) << address;
        EXPECT_FALSE(icon->isRegistered);
        // The next round needs its own registry. With this one still alive, the new one would
        // remove itself as a copy.
        engine::Object::DestroyImmediate(registry->gameObject());
        engine::Object::DestroyImmediate(icon->gameObject());
    }
}

TEST_F(NewAdTest, AFailedDownloadIsLoggedByItsKindNeverByTheFeedsAddress) {
    // Neither address starts with a slash, so Registry protects it unchanged and does not point it
    // at the test server.
    const struct {
        const char* address;
        const char* secret;  // what of the address must not show
        const char* says;
    } cases[] = {
        {"http://127.0.0.1:1/feed", "127.0.0.1", "the server could not be reached"},
        {"asset:houseads/no-such-feed.txt", "no-such-feed", "asset not found"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.address);
        NewAd* registry = Registry(c.address);
        ASSERT_TRUE(registry->isError);
        EXPECT_TRUE(log.Contains(std::string("House ads: the feed download failed: ") + c.says));
        // Registry clears the log when it starts, so these are the lines of this round, and every
        // one is checked, not just the failure message.
        for (const std::string& line : log.Lines()) EXPECT_EQ(line.find(c.secret), std::string::npos) << line;
        engine::Object::DestroyImmediate(registry->gameObject());
    }
}

TEST_F(NewAdTest, ShowFullScreenOpensTheLayerWithARunningCountdownOnlyOnceThereIsAFullScreenRecord) {
    NewAd* registry = Registry();
    auto* layer = Make("Layer")->AddComponent<ui::Canvas>();
    registry->fullscreenCanvas = layer;
    engine::GameObject* closeObject = Make("Close");
    auto* close = closeObject->AddComponent<ui::Button>();
    engine::GameObject* label = Make("Countdown");
    auto* countdown = label->AddComponent<NewAdTimer>();
    countdown->timeText = label->AddComponent<ui::Text>();
    countdown->adCloseBtn = closeObject;
    RunFrames(1);  // the countdown hides its object when it starts
    // The countdown may already be running after its first frame. Stopping it here means that a
    // running countdown below can only be the work of ShowFullScreen.
    countdown->timerIsRunning = false;

    // No records at all, then records but none of them full-screen: the layer stays closed.
    for (const char* kind : {"", "#IC"}) {
        SCOPED_TRACE(kind);
        // The empty kind stands for passing no feed at all, which leaves the registry without
        // records.
        if (*kind) registry->DecryptAndProceed(Stripped(Feed({Entry(kind, "com.example.icon")})));
        EXPECT_FALSE(registry->ShowFullScreen());
        EXPECT_FALSE(layer->enabled());
        EXPECT_FALSE(countdown->timerIsRunning);
        EXPECT_FALSE(label->activeSelf());
    }

    registry->DecryptAndProceed(Stripped(Feed({Entry("#FS", "com.example.full")})));
    // Made pressable first, so that finding it disabled afterwards shows that opening the layer
    // disabled it.
    close->SetInteractable(true);
    EXPECT_TRUE(registry->ShowFullScreen());
    EXPECT_TRUE(layer->enabled());
    EXPECT_TRUE(countdown->timerIsRunning);
    EXPECT_TRUE(label->activeSelf());
    EXPECT_FALSE(close->interactable());
}

TEST_F(NewAdTest, ATappedRecordOpensItsStorePage) {
    // The list of opened addresses belongs to the application, not to this test, so it is emptied
    // for the count of one to mean this tap.
    engine::Application::ResetState();
    NewAd::AdObject record = Records(1)[0];
    record.GoToAppLink();
    ASSERT_EQ(engine::Application::openedURLs().size(), 1u);
    EXPECT_EQ(engine::Application::openedURLs()[0], "https://play.google.com/store/apps/details?id=com.example.app0");
}

TEST_F(NewAdTest, TheShippedConfigurationNamesTheSampleFeedWhichHasEveryKind) {
    // Goes back to the shipped values, so that a setting changed earlier in the process cannot
    // hide what the configuration really names.
    app::Config::Reset();
    EXPECT_EQ(NewCrypt::Decrypt(app::Config::Get("houseads.feed_url")), "asset:houseads/feed.txt");
    std::ifstream in(app::Assets::Path("houseads/feed.txt"), std::ios::binary);
    const std::string body{std::istreambuf_iterator<char>(in), {}};
    const NewAd::FeedRead read = NewAd::ReadFeed(Stripped(body));
    EXPECT_EQ(read.stoppedAtEntry, 0) << read.stopReason;
    // Indexed by the AdTypes value, so this relies on the kinds being numbered 0 to 2 with the
    // banner at 1.
    int kinds[3] = {};
    for (const NewAd::AdObject& record : read.records) {
        ++kinds[static_cast<int>(record.AdType)];
        EXPECT_GT(record.texture2d->width(), 2) << record.bundleId;  // a real image, decoded
        EXPECT_EQ(record.bundleId.rfind("com.brimvale.", 0), 0u) << record.bundleId;
    }
    EXPECT_GE(kinds[0], 1);
    EXPECT_GE(kinds[1], 2);  // more banners than one, so a banner's slots show others
    EXPECT_GE(kinds[2], 1);
}

TEST_F(NewAdTest, TheTestButtonOpensTheDrivingScene) {
    // An empty scene stands in at index 1, so the test needs nothing of the real driving scene.
    // Its name can come up only if the button asks for that index.
    engine::SceneManager::Register(1, {"DrivingForTest", nullptr, [](engine::Scene&, std::any&) {}});
    Make("Test")->AddComponent<testHouseAd>()->ShowAd();
    EXPECT_TRUE(RunFramesUntilScene("DrivingForTest"));
}

}  // namespace
