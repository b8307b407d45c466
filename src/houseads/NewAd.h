#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture2D.h"

namespace ui {
class Canvas;
}
class AdList;
class NewA;

// The house-ad registry: downloads the cross-promotion feed once per run, turns its entries into
// records and hands them to the presenters; it also owns the full-screen house-ad layer that the
// ads manager opens when no network ad is ready. One lives for the whole run.
class NewAd : public engine::Component {
public:
    enum class AdTypes : int { FullScreen = 0, Banner250x350 = 1, Icon200x200 = 2 };

    // One feed entry, ready to show.
    struct AdObject {
        std::shared_ptr<render::Sprite> adImage;
        std::shared_ptr<render::Texture2D> texture2d;
        AdTypes AdType = AdTypes::Icon200x200;
        std::string appUrl;
        std::string bundleId;

        void GoToAppLink() const;
    };

    // What a feed body gives: the records in feed order and, when parsing stopped early, the
    // entry it stopped at (counted from 1) and why. The tool's feed check prints this.
    struct FeedRead {
        std::vector<AdObject> records;
        int stoppedAtEntry = 0;
        std::string stopReason;
        // Entries left out for what their image would cost ("entry 3: its image of ..."); the
        // entries after them are read on.
        std::vector<std::string> skipped;
    };

    // The feed's address in protected form (the setting "houseads.feed_url").
    std::string fileUrl;
    engine::Ref<ui::Canvas> fullscreenCanvas;
    engine::Ref<NewA> fullscreenNewA;
    std::vector<AdObject> AdObjects;
    bool isError = false;
    bool adFetched = false;

    static inline engine::Ref<NewAd> adsManager;
    static inline engine::Ref<NewAd> singleton;
    static NewAd* Singleton() { return singleton.get(); }

    void Awake() override;

    void RequestAd();
    void RegisterAdObject(NewA& presenter);
    void SycAdObjects(NewA& presenter);
    // The ads manager's last fallback. Needs the scene's NewAdTimer for the countdown. Opens the
    // layer only when the feed gave a full-screen record; false when it did not open.
    bool ShowFullScreen();
    // Parses a stripped feed body, appends its records and feeds the full-screen presenter.
    void DecryptAndProceed(std::string_view body);
    // Appends records read from a feed and feeds the full-screen presenter.
    void Register(FeedRead read);
    // Game seconds a lockstep run allows the feed's reading on its own thread; the records are
    // registered then (later only when the machine is slower still).
    static constexpr double kFeedReadSeconds = 2.0;

    // Both tags present: the text after the first opening tag up to the first closing tag after
    // it; either missing: "". Throws HouseAdFeed::Stop when the closing tag only comes earlier.
    static std::string GetBetween(std::string_view content, std::string_view startString, std::string_view endString);
    static AdTypes LoadAdType(std::string_view text);
    // The store's app page, the id percent-encoded so that a feed cannot add to the link.
    static std::string LoadUrl(std::string_view bundleId);
    // A 2 × 2 texture that takes the image's size; a refused or failed decode keeps the 2 × 2
    // texture and is logged.
    static std::shared_ptr<render::Texture2D> LoadPNG(std::span<const std::uint8_t> bytes);
    static std::shared_ptr<render::Sprite> LoadSprite(const std::shared_ptr<render::Texture2D>& texture);

    // The records of a body exactly as DecryptAndProceed makes them, without touching a registry.
    static FeedRead ReadFeed(std::string_view body);
    static const char* KindName(AdTypes kind);

    // Live view of the records of one kind: records added later appear in it.
    AdList AdsOfType(AdTypes kind);

private:
    engine::Routine Download(std::string address);
    void FeedFullScreenPresenter();
};
