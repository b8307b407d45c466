#include "houseads/NewAd.h"

#include "houseads/AdList.h"
#include "houseads/HouseAdFeed.h"
#include "houseads/HouseAdImageBudget.h"
#include "houseads/NewA.h"
#include "houseads/NewAdTimer.h"
#include "houseads/NewCrypt.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/net/WebRequest.h"
#include "platform/text/PercentEncoding.h"
#include "platform/timing/BackgroundJob.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"

namespace {

using engine::Debug;

constexpr std::string_view kStorePage = "https://play.google.com/store/apps/details?id=";

bool Unreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~';
}

// Application ids are letters, digits, '_' and '.', so they pass unchanged; anything else a feed
// puts there ('&', '#', '/', spaces, an error text) stays inside the one query value.
std::string PercentEncoded(std::string_view text) { return text::PercentEncoding::Encode(text, Unreserved); }

// The order matters twice: the sprite takes its size from the decoded texture, and the link is
// built from the decrypted id. ReadEntry runs as the argument of this call, so an entry that
// throws Stop leaves no half-made record.
NewAd::AdObject MakeRecord(const HouseAdFeed::Entry& entry) {
    NewAd::AdObject record;
    record.bundleId = NewCrypt::Decrypt(entry.bundleId);
    record.texture2d = NewAd::LoadPNG(entry.image);
    record.adImage = NewAd::LoadSprite(record.texture2d);
    record.appUrl = NewAd::LoadUrl(record.bundleId);
    record.AdType = NewAd::LoadAdType(entry.kind);
    return record;
}

}  // namespace

void NewAd::AdObject::GoToAppLink() const { engine::Application::OpenURL(appUrl); }

void NewAd::Awake() {
    if (singleton && singleton.get() != this) {
        // A second registry removes itself and returns at once, so it neither replaces the shared
        // references nor starts another download.
        Destroy(gameObject());
        return;
    }
    singleton = this;
    adsManager = this;
    engine::Engine::DontDestroyOnLoad(gameObject());
    RequestAd();
}

void NewAd::RequestAd() {
    adFetched = false;
    StartRoutine(Download(NewCrypt::Decrypt(fileUrl)));
}

engine::Routine NewAd::Download(std::string address) {
    // Held by this routine only: the request is released however the routine ends.
    const std::shared_ptr<net::WebRequest> request = net::WebRequest::Get(std::move(address));
    co_await engine::Await(request->SendWebRequest());
    if (request->result() != net::WebRequest::Result::Success) {
        isError = true;
        Debug::LogError("House ads: the feed download failed: " + request->error());
        co_return;
    }
    isError = false;
    // Parsing, de-scrambling, decryption and decoding take seconds for a large feed: they run on
    // a thread of their own, and the frame loop only registers the finished records.
    const auto read = std::make_shared<FeedRead>();
    const auto reading = timing::BackgroundJob::Start(
        [request, read] { *read = ReadFeed(HouseAdFeed::BodyText(request->data())); }, kFeedReadSeconds);
    co_await engine::Await(reading);
    if (!reading->error().empty()) {
        isError = true;
        Debug::LogError("House ads: the feed could not be read: " + reading->error());
        co_return;
    }
    Register(std::move(*read));
}

NewAd::FeedRead NewAd::ReadFeed(std::string_view body) {
    FeedRead read;
    HouseAdImageBudget budget = HouseAdImageBudget::FromSettings();
    const std::vector<std::string_view> pieces = HouseAdFeed::Split(body);
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        try {
            const HouseAdFeed::Entry entry = HouseAdFeed::ReadEntry(pieces[i]);
            if (auto refusal = budget.Admit(entry.image)) {
                read.skipped.push_back("entry " + std::to_string(i + 1) + ": " + *refusal);
                continue;
            }
            read.records.push_back(MakeRecord(entry));
        } catch (const HouseAdFeed::Stop& stop) {
            read.stoppedAtEntry = static_cast<int>(i) + 1;
            read.stopReason = stop.what();
            break;
        }
    }
    return read;
}

void NewAd::DecryptAndProceed(std::string_view body) { Register(ReadFeed(body)); }

void NewAd::Register(FeedRead read) {
    for (const std::string& skipped : read.skipped) Debug::LogError("House ads: skipped the feed's " + skipped);
    for (AdObject& record : read.records) AdObjects.push_back(std::move(record));
    if (!read.records.empty()) adFetched = true;
    int counts[3] = {};
    for (const AdObject& record : AdObjects) ++counts[static_cast<int>(record.AdType)];
    Debug::Log("House ads: " + std::to_string(AdObjects.size()) + " ads registered from the feed (" +
               std::to_string(counts[0]) + " full-screen, " + std::to_string(counts[1]) + " banners, " +
               std::to_string(counts[2]) + " icons)");
    if (read.stoppedAtEntry) {
        Debug::LogError("House ads: the feed stopped at entry " + std::to_string(read.stoppedAtEntry) + ": " +
                        read.stopReason);
        return;
    }
    FeedFullScreenPresenter();
}

void NewAd::FeedFullScreenPresenter() {
    AdList fullScreen = AdsOfType(AdTypes::FullScreen);
    if (fullScreen.empty() || !fullscreenNewA) return;
    fullscreenNewA->ads = fullScreen;
    // Setting this ends the presenter's own repeated requests.
    fullscreenNewA->isRegistered = true;
    fullscreenNewA->SetUi();
}

AdList NewAd::AdsOfType(AdTypes kind) { return AdList::Live(*this, kind); }

void NewAd::RegisterAdObject(NewA& presenter) {
    if (isError) {
        presenter.gameObject()->SetActive(false);
        return;
    }
    // With no records yet the presenter stays unregistered, so its repeating call asks again
    // later.
    if (!adFetched) return;
    if (adsManager) adsManager->SycAdObjects(presenter);
}

void NewAd::SycAdObjects(NewA& presenter) {
    if (AdObjects.empty()) return;
    const int kind = static_cast<int>(presenter.AdType);
    // The enum can hold a number that matches no kind; such a presenter gets no list and stays
    // unregistered.
    if (kind < 0 || kind > 2) return;
    presenter.ads = AdsOfType(presenter.AdType);
    presenter.isRegistered = true;
    presenter.SetUi();
}

bool NewAd::ShowFullScreen() {
    // A feed of banners and icons only has nothing for this layer: opened, it would be a blank
    // screen with a countdown, taken for a house ad.
    if (!adFetched || AdsOfType(AdTypes::FullScreen).empty()) {
        if (fullscreenCanvas) fullscreenCanvas->SetEnabled(false);
        return false;
    }
    NewAdTimer* countdown = NewAdTimer::Instance.get();
    if (!countdown) {
        Debug::LogError("House ads: no countdown in the scene; the full-screen house ad is not shown");
        return false;
    }
    countdown->SetCloseClickable(false);
    if (fullscreenCanvas) fullscreenCanvas->SetEnabled(true);
    if (countdown->timeText) countdown->timeText->gameObject()->SetActive(true);
    countdown->timerIsRunning = true;
    Debug::Log("House ads: showing the full-screen house ad");
    return true;
}

std::string NewAd::GetBetween(std::string_view content, std::string_view startString, std::string_view endString) {
    return std::string(HouseAdFeed::Between(content, startString, endString));
}

NewAd::AdTypes NewAd::LoadAdType(std::string_view text) {
    // The match is exact: an unknown, empty or differently cased tag counts as an icon.
    if (text == "#BN") return AdTypes::Banner250x350;
    if (text == "#FS") return AdTypes::FullScreen;
    return AdTypes::Icon200x200;
}

std::string NewAd::LoadUrl(std::string_view bundleId) { return std::string(kStorePage) + PercentEncoded(bundleId); }

std::shared_ptr<render::Texture2D> NewAd::LoadPNG(std::span<const std::uint8_t> bytes) {
    auto texture = std::make_shared<render::Texture2D>(2, 2);
    std::string whyNot;
    if (!texture->LoadImage(bytes, &whyNot))
        Debug::LogError("House ads: an image was not loaded (" + whyNot + "); its ad shows a blank 2x2 texture");
    return texture;
}

std::shared_ptr<render::Sprite> NewAd::LoadSprite(const std::shared_ptr<render::Texture2D>& texture) {
    // The rectangle is measured at this moment, so the image must already be loaded; after a
    // failed decode the sprite covers the blank 2 by 2 texture.
    const render::Rect whole{0.0f, 0.0f, static_cast<float>(texture->width()), static_cast<float>(texture->height())};
    return render::Sprite::Create(texture, whole, {0.5f, 0.5f}, render::Sprite::kDefaultPixelsPerUnit);
}

const char* NewAd::KindName(AdTypes kind) {
    switch (kind) {
        case AdTypes::FullScreen: return "FullScreen";
        case AdTypes::Banner250x350: return "Banner250x350";
        case AdTypes::Icon200x200: return "Icon200x200";
    }
    // Reached when a number cast to the enum matches none of the kinds.
    return "Unknown";
}
