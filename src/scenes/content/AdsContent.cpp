/*
 * Turns the ads JSON into an AdsContent. Load reads the file's text and hands it to Parse, which
 * runs Read over the top-level object; Read fills the result section by section through the small
 * readers, each checking its fields with JsonFields. The readers report a bad field by throwing,
 * and Parse turns that into a fresh object holding only an error text, so a partly filled result
 * never reaches the caller.
 */
#include "scenes/content/AdsContent.h"

#include <array>
#include <fstream>
#include <sstream>
#include <utility>

#include "platform/app/Assets.h"
#include "platform/json/Reader.h"
#include "scenes/content/JsonFields.h"

namespace scenes {

namespace {

using json = nlohmann::json;
using BannerAdType = BannerSettings::BannerAdType;

// The row count is written out, here and in kPositions: an extra row does not compile until it is
// raised, and a count too high leaves a row with an empty name.
constexpr std::array<std::pair<std::string_view, BannerAdType>, 5> kSizes = {{
    {"SmartBanner", BannerAdType::SmartBanner},
    {"Universal_Banner_320x50", BannerAdType::Universal_Banner_320x50},
    {"Tablets_IAB_MRect_300x250", BannerAdType::Tablets_IAB_MRect_300x250},
    {"Tablets_IAB_Banner_468x60", BannerAdType::Tablets_IAB_Banner_468x60},
    {"Tablets_IAB_LeaderBoard_728x90", BannerAdType::Tablets_IAB_LeaderBoard_728x90},
}};

constexpr std::array<std::pair<std::string_view, adsdk::AdPosition>, 7> kPositions = {{
    {"Top", adsdk::AdPosition::Top},
    {"Bottom", adsdk::AdPosition::Bottom},
    {"TopLeft", adsdk::AdPosition::TopLeft},
    {"TopRight", adsdk::AdPosition::TopRight},
    {"BottomLeft", adsdk::AdPosition::BottomLeft},
    {"BottomRight", adsdk::AdPosition::BottomRight},
    {"Center", adsdk::AdPosition::Center},
}};

// Upper limit for a banner's x and y.
constexpr int kMaxPixels = 10000;

std::string AdUnitId(const JsonFields& r) { return r.Text("ad_unit_id", std::nullopt, false); }

// Settings of a banner; every field may be left out for its default.
BannerSettings ReadSettings(const JsonFields& r) {
    BannerSettings s;
    if (r.Has("size")) s.AdType = r.Choice("size", kSizes);
    if (r.Has("position")) s.BannerPosition = r.Choice("position", kPositions);
    // One coordinate is enough to switch to numeric placement, and the other is then 0: with only
    // "y": 50 the banner gets ManualX 0 and ManualY 50.
    s.UseNumerical = r.Has("x") || r.Has("y");
    s.ManualX = r.Whole("x", 0, 0, kMaxPixels);
    s.ManualY = r.Whole("y", 0, 0, kMaxPixels);
    s.Delay = r.Number("delay", s.Delay, 0.0f, 600.0f);
    return s;
}

// A unit's alternates are plain id strings, unlike a banner's, which are objects. One empty or
// non-string item throws and so rejects the whole file.
std::vector<std::string> ReadAlternates(const JsonFields& r) {
    std::vector<std::string> ids;
    r.Each("alternates", [&](const json& v, const std::string& where) {
        if (!v.is_string() || v.get<std::string>().empty())
            throw ContentError(where + " must be a non-empty ad-unit id");
        ids.push_back(v.get<std::string>());
    });
    return ids;
}

AdsContent::Unit ReadUnit(const json& node, const std::string& where) {
    JsonFields r(node, where);
    AdsContent::Unit u;
    u.id = r.Text("id", std::string("default"), false);
    u.adUnitId = AdUnitId(r);
    u.alternates = ReadAlternates(r);
    return u;
}

AdsContent::Banner ReadBanner(const json& node, const std::string& where) {
    JsonFields r(node, where);
    AdsContent::Banner b;
    b.id = r.Text("id", std::string("default"), false);
    b.adUnitId = AdUnitId(r);
    // Must be read before the alternates below, which may copy these settings.
    b.settings = ReadSettings(r);
    b.hideByDefault = r.Flag("hide_by_default", false);
    b.requestAfterFailed = r.Flag("request_after_failed", false);
    r.Each("alternates", [&](const json& v, const std::string& at) {
        JsonFields a(v, at);
        AdsContent::BannerAlternate alt;
        alt.adUnitId = AdUnitId(a);
        // Any one of the five fields gives the alternate settings of its own. Those start from the
        // defaults, not from the banner's: an alternate with only "delay": 5 does not take over
        // the banner's size or position.
        alt.useMainSettings = !(a.Has("size") || a.Has("position") || a.Has("x") || a.Has("y") || a.Has("delay"));
        alt.settings = alt.useMainSettings ? b.settings : ReadSettings(a);
        b.alternates.push_back(std::move(alt));
    });
    return b;
}

// Reads the list called `name`, passing each item to `read` with its place in the document, so
// that an error can say which item is wrong.
template <class T, class Fn>
std::vector<T> ReadList(const JsonFields& r, const char* name, Fn read) {
    std::vector<T> list;
    r.Each(name, [&](const json& v, const std::string& where) { list.push_back(read(v, where)); });
    return list;
}

void ReadVideo(const JsonFields& top, AdsContent& c) {
    const json* node = top.Child("reward_video");
    // Without the section the game id, placement and behaviour keep the defaults they were
    // constructed with.
    if (!node) return;
    JsonFields r(*node, "reward_video");
    c.videoGameId = r.Text("game_id", c.videoGameId, false);
    // The id stays text, so leading zeros survive: "0012345" passes, while "12345" and "12345a7"
    // are refused.
    if (c.videoGameId.size() != 7 || c.videoGameId.find_first_not_of("0123456789") != std::string::npos)
        r.Fail("game_id", "must be 7 digits");
    c.videoPlacement = r.Text("placement", c.videoPlacement, false);
    rewardvideo::NetworkBehaviour& v = c.video;
    // Each current value is passed as the fallback, so a field left out keeps the default of
    // NetworkBehaviour. Rates run from 0 to 1, times are in seconds.
    v.fillRate = r.Number("fill_rate", static_cast<float>(v.fillRate), 0.0f, 1.0f);
    v.latencySeconds = r.Number("latency_seconds", static_cast<float>(v.latencySeconds), 0.0f, 600.0f);
    v.retrySeconds = r.Number("retry_seconds", static_cast<float>(v.retrySeconds), 0.0f, 3600.0f);
    v.showSeconds = r.Number("show_seconds", static_cast<float>(v.showSeconds), 0.0f, 600.0f);
    v.skipRate = r.Number("skip_rate", static_cast<float>(v.skipRate), 0.0f, 1.0f);
    v.clickRate = r.Number("click_rate", static_cast<float>(v.clickRate), 0.0f, 1.0f);
    v.showFailureRate = r.Number("show_failure_rate", static_cast<float>(v.showFailureRate), 0.0f, 1.0f);
}

AdsContent::RectBanner ReadRect(const json& node, const std::string& where) {
    JsonFields r(node, where);
    AdsContent::RectBanner rect;
    rect.screen = r.Text("screen");
    // The header promises only these two screen names, so a new screen needs its name added here
    // and in the message.
    if (rect.screen != "coins" && rect.screen != "fuel") r.Fail("screen", "must be one of coins, fuel");
    rect.id = r.Text("id", std::nullopt, false);
    rect.adUnitId = AdUnitId(r);
    // Hidden unless the file says otherwise, the opposite of hide_by_default for an ordinary
    // banner.
    rect.hideDefault = r.Flag("hide_default", true);
    rect.settings = ReadSettings(r);
    return rect;
}

// The empty place name marks the top level of the document. The sections do not depend on each
// other, so their order here is free.
void Read(const json& doc, AdsContent& c) {
    JsonFields r(doc, "");
    c.testMode = r.Flag("test_mode", false);
    c.showOpenAppOnStart = r.Flag("show_open_app_on_start", true);
    ReadVideo(r, c);
    c.banners = ReadList<AdsContent::Banner>(r, "banners", ReadBanner);
    c.interstitials = ReadList<AdsContent::Unit>(r, "interstitials", ReadUnit);
    // A single object rather than a list; without it the rewarded ad-unit id stays empty.
    if (const json* rewarded = r.Child("rewarded")) {
        c.rewardedAdUnitId = AdUnitId(JsonFields(*rewarded, "rewarded"));
    }
    c.rewardedInterstitials = ReadList<AdsContent::Unit>(r, "rewarded_interstitials", ReadUnit);
    c.appOpen = ReadList<AdsContent::Unit>(r, "app_open", ReadUnit);
    c.rectBanners = ReadList<AdsContent::RectBanner>(r, "rect_banners", ReadRect);
}

}  // namespace

AdsContent AdsContent::Load(const std::filesystem::path& file) {
    // Binary mode hands the bytes to the parser without newline translation.
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        AdsContent none;
        none.error_ = "Ads content " + file.string() + " cannot be read";
        return none;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return Parse(text.str(), file.string());
}

AdsContent AdsContent::Parse(std::string_view text, std::string_view sourceName) {
    AdsContent content;
    std::string problem;
    try {
        // The leading colons are needed: inside this namespace plain `json` is the alias for
        // nlohmann::json, not the namespace that holds Reader. If anything throws, `content` is
        // dropped with whatever it already holds.
        Read(::json::Reader::Parse(text, sourceName), content);
        return content;
    } catch (const ::json::ReadError& e) {
        AdsContent none;
        // The reader's message is used as it is; the two handlers below keep theirs in `problem`,
        // and the source name is put in front after the try block.
        none.error_ = "Ads content " + std::string(e.what());
        return none;
    } catch (const json::exception& e) {
        problem = std::string(": ") + e.what();
    } catch (const ContentError& e) {
        problem = std::string(": ") + e.what();
    }
    AdsContent none;
    none.error_ = "Ads content " + std::string(sourceName) + (problem.starts_with(":") ? "" : " ") + problem;
    return none;
}

std::filesystem::path AdsContent::DefaultFile() { return app::Assets::Path("content/ads.json"); }

}  // namespace scenes
