/*
 * Finds game content by name below one root folder and loads it as text or as textures. Both
 * loaders pass the name through Resolve first, which either refuses it or joins it to the current
 * root, and they report problems in the log rather than by throwing for them. The root is shared
 * state behind a mutex, and an override replaces the default assets folder until it is reset.
 */
#include "platform/resources/Resources.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <iterator>
#include <limits>
#include <mutex>
#include <optional>
#include <sstream>
#include <string>
#include <system_error>

#include "platform/app/Assets.h"
#include "platform/engine/Debug.h"
#include "platform/render/PngLimits.h"
#include "platform/render/Texture2D.h"

namespace resources {

namespace fs = std::filesystem;

namespace {

// The order is the precedence: where both missions.txt and missions.json exist, the .txt wins.
constexpr std::array<std::string_view, 5> kTextExtensions = {".txt", ".json", ".csv", ".xml", ".bytes"};

std::mutex rootMutex;  // scene preparation may load on a worker thread
std::optional<fs::path> rootOverride;

std::optional<std::string> ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    // An empty file sets the fail bit on `text`, not on `in`, so it comes back as an empty string
    // and not as nullopt.
    if (in.bad()) return std::nullopt;
    return text.str();
}

bool IsPng(const fs::directory_entry& entry) {
    std::error_code ec;
    if (!entry.is_regular_file(ec)) return false;
    std::string ext = entry.path().extension().string();
    // Matches .PNG as well as .png. The lambda takes unsigned char because tolower is undefined
    // for negative values, which plain char can hold.
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return ext == ".png";
}

}  // namespace

fs::path Resources::Root() {
    std::lock_guard lock(rootMutex);
    // Returns a copy made under the lock, so a later SetRoot does not affect a path already handed
    // out.
    return rootOverride ? *rootOverride : app::Assets::Path("Resources");
}

void Resources::SetRoot(fs::path root) {
    std::lock_guard lock(rootMutex);
    rootOverride = std::move(root);
}

void Resources::ResetRoot() {
    std::lock_guard lock(rootMutex);
    rootOverride.reset();
}

fs::path Resources::Resolve(std::string_view name) {
    if (name.empty()) return {};
    const fs::path relative(name);
    // Joining with "/" drops the left side when the right one is absolute, which would discard the
    // root. Both parts are tested because on Windows "C:x" has a root name but no root directory.
    if (relative.has_root_name() || relative.has_root_directory()) return {};
    // Compares whole components, so "a..b" passes while "cts/../x" is refused.
    for (const fs::path& part : relative)
        if (part == ".." || part == ".") return {};
    return Root() / relative;
}

std::shared_ptr<TextAsset> Resources::LoadText(std::string_view name) {
    const fs::path base = Resolve(name);
    if (base.empty()) {
        engine::Debug::LogError("Resource name refused: " + std::string(name));
        return nullptr;
    }
    for (std::string_view ext : kTextExtensions) {
        fs::path file = base;
        // Appends to the name instead of replacing an extension, so "a.b" looks for "a.b.txt" and
        // not "a.txt".
        file += ext;
        std::error_code ec;
        if (!fs::is_regular_file(file, ec)) continue;
        if (auto text = ReadFile(file)) return std::make_shared<TextAsset>(base.filename().string(), std::move(*text));
        // The first file that exists settles the search: if it cannot be read, the remaining
        // extensions are not tried.
        engine::Debug::LogError("Resource could not be read: " + file.string());
        return nullptr;
    }
    engine::Debug::LogWarning("Text resource not found: " + std::string(name));
    return nullptr;
}

std::vector<std::shared_ptr<render::Texture2D>> Resources::LoadAllTextures(std::string_view folder) {
    // The budget overload needs a variable to subtract from; this one is dropped afterwards.
    std::uint64_t unlimited = std::numeric_limits<std::uint64_t>::max();
    return LoadAllTextures(folder, unlimited);
}

std::vector<std::shared_ptr<render::Texture2D>> Resources::LoadAllTextures(std::string_view folder,
                                                                           std::uint64_t& decodedBudget) {
    std::vector<std::shared_ptr<render::Texture2D>> out;
    const fs::path dir = Resolve(folder);
    if (dir.empty()) {
        engine::Debug::LogError("Resource name refused: " + std::string(folder));
        return out;
    }
    std::error_code ec;
    std::vector<fs::path> files;
    // The error_code forms keep a missing folder from throwing: the loop simply does not run. An
    // error part way ends the listing with the files found so far.
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec))
        if (IsPng(*it)) files.push_back(it->path());
    // Directory iteration has no specified order, so sorting is what makes the result repeatable.
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files) {
        auto bytes = ReadFile(file);
        // The span only points into `bytes`, which must stay alive and unchanged until LoadImage
        // is done.
        const auto image = bytes ? std::span(reinterpret_cast<const uint8_t*>(bytes->data()), bytes->size())
                                 : std::span<const uint8_t>();
        const auto claimed = render::PngLimits::Claimed(image);
        // An image that exactly fills the budget still loads. One that is too large is passed over
        // without ending the loop, so a smaller file later in the order can still fit.
        if (claimed && claimed->DecodedBytes() > decodedBudget) {
            engine::Debug::LogError("Texture resource skipped: " + file.string() + " (" +
                                    std::to_string(claimed->width) + "x" + std::to_string(claimed->height) +
                                    ") would go past the decoded size its textures may take");
            continue;
        }
        auto texture = std::make_shared<render::Texture2D>(1, 1);
        if (!bytes || !texture->LoadImage(image)) {
            engine::Debug::LogError("Texture resource could not be decoded: " + file.string());
            continue;
        }
        // Charged only after a successful decode, so skipped files cost nothing. Widening the
        // width first makes the product 64-bit; a 100x50 texture takes 20000 bytes.
        decodedBudget -= std::uint64_t{static_cast<std::uint64_t>(texture->width())} * texture->height() * 4;
        texture->name = file.stem().string();
        out.push_back(std::move(texture));
    }
    return out;
}

}  // namespace resources
