#pragma once
#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "houseads/HouseAdFeed.h"
#include "houseads/HouseAdFeedWriter.h"
#include "houseads/NewA.h"
#include "houseads/NewAd.h"
#include "houseads/NewCrypt.h"
#include "platform/crypto/SealedText.h"
#include "platform/engine/AwakeBatch.h"
#include "platform/engine/Debug.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/Image.h"
#include "support/GameTest.h"
#include "support/LoopbackServer.h"

// Feeds written the way the studio's tool writes them, and the few objects the house ads need.
// The registry downloads from a real server on the loopback address, serving `Serve`'s body.
class HouseAdFixture : public GameTest {
protected:
    LoopbackServer http;
    engine::LogCapture log;
    std::atomic<int> feedRequests{0};

    HouseAdFixture() {
        http.server.Get("/feed", [this](const httplib::Request&, httplib::Response& res) {
            ++feedRequests;
            std::lock_guard lock(feedMutex_);
            res.set_content(feedBody_, "text/plain");
        });
        http.server.Get("/missing", [](const httplib::Request&, httplib::Response& res) { res.status = 404; });
        EXPECT_TRUE(http.Start());
    }

    void Serve(std::string body) {
        std::lock_guard lock(feedMutex_);
        feedBody_ = std::move(body);
    }

    // A registry whose feed address is the protected form of `path` on the server (or, with
    // protect false, `path` as it is), after its download has been dealt with. Serving nothing
    // leaves it parsed, empty and without error: a blank registry for the tests to feed.
    NewAd* Registry(const std::string& path = "/feed", bool protect = true) {
        log.Clear();
        NewAd* registry = nullptr;
        {
            engine::AwakeBatch batch;  // the address is set before the registry wakes, as a scene sets it
            registry = Make("HouseAds")->AddComponent<NewAd>();
            const std::string address = path.rfind('/', 0) == 0 ? http.Url(path) : path;
            registry->fileUrl = protect ? Protected(address) : address;
        }
        EXPECT_TRUE(RunFramesUntil([this] { return log.Contains("House ads: "); }));
        return registry;
    }

    // A protected string in the feed's scrambled form; a fixed salt, IV and filler placement
    // keep failures reproducible.
    static std::string Protected(const std::string& text) {
        const std::vector<std::uint8_t> salt(32, 7), iv(32, 9);
        rng::Generator random(42);
        return HouseAdFeedWriter::Scramble(crypto::SealedText::Seal(text, NewCrypt::myepcode(), salt, iv), random);
    }

    static std::vector<std::uint8_t> Png(int width, int height) {
        render::Texture2D texture(width, height);
        texture.SetPixel32(0, 0, {200, 40, 10, 255});
        return texture.EncodeToPNG();
    }

    static std::string Bytes(const std::vector<std::uint8_t>& bytes) {
        std::string text;
        for (std::size_t i = 0; i < bytes.size(); ++i) text += (i ? "-" : "") + std::to_string(bytes[i]);
        return text;
    }

    // One entry of the given kind tag with a w × h image and the app id protected.
    static std::string Entry(const std::string& kindTag, const std::string& appId, int w = 4, int h = 3) {
        return HouseAdFeedWriter::EntryText(kindTag, Png(w, h), Protected(appId));
    }

    // A feed body as downloaded: entries after a leading "spliting".
    static std::string Feed(const std::vector<std::string>& entries) {
        std::string body;
        for (const std::string& e : entries) body += std::string(HouseAdFeed::kSeparator) + e;
        return body;
    }

    // As the download routine hands it on: read as ASCII, leading letters stripped.
    static std::string Stripped(const std::string& body) {
        return HouseAdFeed::BodyText({reinterpret_cast<const std::uint8_t*>(body.data()), body.size()});
    }

    // A presenter of that kind with its image on its own object, hidden as the scenes make it.
    NewA* Presenter(NewAd::AdTypes kind, const std::string& name = "Presenter") {
        engine::GameObject* go = Make(name);
        go->AddComponent<ui::Image>()->SetEnabled(false);
        auto* presenter = go->AddComponent<NewA>();
        presenter->AdType = kind;
        return presenter;
    }

    static std::vector<NewAd::AdObject> Records(int count) {
        std::vector<NewAd::AdObject> records;
        for (int i = 0; i < count; ++i) {
            NewAd::AdObject record;
            record.texture2d = std::make_shared<render::Texture2D>(2, 2);
            record.adImage = NewAd::LoadSprite(record.texture2d);
            record.bundleId = "com.example.app" + std::to_string(i);
            record.appUrl = NewAd::LoadUrl(record.bundleId);
            records.push_back(record);
        }
        return records;
    }

private:
    std::mutex feedMutex_;
    std::string feedBody_;
};
