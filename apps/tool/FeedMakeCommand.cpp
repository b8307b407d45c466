// feed make: writes a house-ad feed body from a designer's manifest,
//   {"entries": [{"kind": "FullScreen", "image": "images/promo.png", "bundle_id": "com.studio.game"}, ...]}
// kinds FullScreen, Banner250x350 or Icon200x200, image paths relative to the manifest. Every
// image must decode as the game will decode it, so a broken file is caught here, not on phones.
#include <array>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <nlohmann/json.hpp>

#include "ToolCommand.h"
#include "houseads/HouseAdFeedWriter.h"
#include "houseads/NewCrypt.h"
#include "platform/app/Config.h"
#include "platform/app/DataDirectory.h"
#include "platform/render/Texture2D.h"
#include "scenes/content/JsonFields.h"

namespace {

namespace fs = std::filesystem;
using scenes::ContentError;
using scenes::JsonFields;

constexpr std::array<std::pair<std::string_view, NewAd::AdTypes>, 3> kKinds = {{
    {"FullScreen", NewAd::AdTypes::FullScreen},
    {"Banner250x350", NewAd::AdTypes::Banner250x350},
    {"Icon200x200", NewAd::AdTypes::Icon200x200},
}};

std::vector<std::uint8_t> ReadImage(const fs::path& file, const std::string& where) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw ContentError(where + ": cannot read " + file.string());
    std::vector<std::uint8_t> png{std::istreambuf_iterator<char>(in), {}};
    std::string whyNot;
    render::Texture2D probe(1, 1);
    if (!probe.LoadImage(png, &whyNot)) throw ContentError(where + ": " + file.string() + ": " + whyNot);
    return png;
}

std::vector<HouseAdFeedWriter::Entry> ReadManifest(const fs::path& manifest) {
    std::ifstream in(manifest, std::ios::binary);
    if (!in) throw ContentError("cannot read " + manifest.string());
    const nlohmann::json root = nlohmann::json::parse(in, nullptr, false);
    if (root.is_discarded() || !root.is_object()) throw ContentError(manifest.string() + " is not a JSON object");
    std::vector<HouseAdFeedWriter::Entry> entries;
    JsonFields(root, "").Each("entries", [&](const nlohmann::json& node, const std::string& where) {
        const JsonFields fields(node, where);
        HouseAdFeedWriter::Entry entry;
        entry.kind = fields.Choice("kind", kKinds);
        entry.png = ReadImage(manifest.parent_path() / fields.Text("image", std::nullopt, false), fields.Path("image"));
        entry.bundleId = fields.Text("bundle_id", std::nullopt, false);
        entries.push_back(std::move(entry));
    });
    if (entries.empty()) throw ContentError(manifest.string() + ": \"entries\" lists no ads");
    return entries;
}

// Written aside and renamed, so a failed run never leaves half a feed where the old one was.
void WriteFile(const fs::path& out, const std::string& body) {
    const fs::path partial = out.string() + ".partial";
    {
        std::ofstream file(partial, std::ios::binary | std::ios::trunc);
        if (!file.write(body.data(), static_cast<std::streamsize>(body.size())) || !file.flush())
            throw ContentError("cannot write " + partial.string());
    }
    fs::rename(partial, out);
}

int FeedMake(ToolInvocation& inv) {
    if (inv.args.size() != 2) {
        inv.err << "usage: brimvale-tool [--data-dir DIR] feed make MANIFEST.json OUT\n";
        return 2;
    }
    app::Config::Load(app::DataDirectory::Resolve(inv.options.dataDir));
    try {
        const auto entries = ReadManifest(inv.args[0]);
        WriteFile(inv.args[1], HouseAdFeedWriter::Body(entries, NewCrypt::myepcode()));
        inv.out << "wrote " << entries.size() << " ads to " << inv.args[1] << "\n";
    } catch (const std::runtime_error& e) {  // the manifest, an image, the output, the cipher
        inv.err << "brimvale-tool: feed make: " << e.what() << "\n";
        return 1;
    }
    return 0;
}

const ToolCommand feedMakeCommand("feed make",
                                  "feed make MANIFEST.json OUT        write a house-ad feed from a list of ads",
                                  FeedMake);

}  // namespace
