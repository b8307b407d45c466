#include "scenes/content/ContentCheck.h"

#include <functional>
#include <vector>

#include "platform/adsdk/AdNetworkConfig.h"
#include "platform/app/Assets.h"
#include "platform/engine/Debug.h"
#include "platform/iap/ProductCatalog.h"
#include "scenes/content/AdsContent.h"
#include "scenes/content/CarCatalogue.h"
#include "scenes/content/DrivingMap.h"
#include "scenes/content/MissionContent.h"
#include "scenes/content/ModelCheck.h"

namespace scenes {

namespace {

using Checker = std::function<std::optional<std::string>(const std::filesystem::path&)>;

template <class Content>
std::optional<std::string> ErrorOf(const Content& content) {
    if (content.ok()) return std::nullopt;
    return content.error();
}

// Every content file and the reader that checks it, one line each.
const std::vector<std::pair<const char*, Checker>>& ContentFiles() {
    static const std::vector<std::pair<const char*, Checker>> files = {
        {"cars.json", [](const auto& f) { return ErrorOf(CarCatalogue::Load(f)); }},
        {"missions.json", [](const auto& f) { return ErrorOf(MissionContent::Load(f)); }},
        {"driving_map.json", [](const auto& f) { return ErrorOf(DrivingMap::Load(f)); }},
        {"ads.json", [](const auto& f) { return ErrorOf(AdsContent::Load(f)); }},
        {"products.json", [](const auto& f) { return ErrorOf(iap::ProductCatalog::Load(f)); }},
        {"ad_network.json",
         [](const auto& f) -> std::optional<std::string> {
             const auto config = adsdk::AdNetworkConfig::FromFile(f);
             if (config.problems.empty()) return std::nullopt;
             return config.problems.front();
         }},
    };
    return files;
}

}  // namespace

std::optional<std::string> ContentCheck::FirstFault(const std::filesystem::path& contentDir) {
    // The readers also log what they find; the caller reports the fault itself, so without a
    // log of the caller's the lines would only print twice.
    const int quiet = engine::Debug::AddSink([](engine::LogType, std::string_view) {});
    std::optional<std::string> fault;
    for (const auto& [name, check] : ContentFiles())
        if ((fault = check(contentDir / name))) break;
    // The models beside the content, which the cars and the map name.
    if (!fault)
        fault =
            ModelCheck::FirstFault(contentDir.parent_path() / "models", CarCatalogue::Load(contentDir / "cars.json"),
                                   DrivingMap::Load(contentDir / "driving_map.json"));
    engine::Debug::RemoveSink(quiet);
    return fault;
}

std::filesystem::path ContentCheck::DefaultDir() { return app::Assets::Path("content"); }

}  // namespace scenes
