// feed check: parses a house-ad feed exactly as the game does and prints one line per record,
// KIND<TAB>BUNDLE_ID<TAB>WIDTHxHEIGHT<TAB>STORE_LINK, so a designer sees what players will get;
// the bundle id escaped, since a feed decides what it holds.
#include <chrono>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <string_view>
#include <thread>
#include <vector>

#include "ToolCommand.h"
#include "houseads/HouseAdFeed.h"
#include "houseads/NewAd.h"
#include "platform/app/Config.h"
#include "platform/app/DataDirectory.h"
#include "platform/net/WebRequest.h"

namespace {

// A bundle id is whatever the feed's protected string decrypts to: its control characters would
// reach the terminal as they are (colours, a new title, a cleared screen) and a tab or a newline
// would break the listing's columns. Printable ASCII passes, a backslash doubles, anything else
// is written as \xHH.
std::string Escaped(std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (c == '\\') {
            out += "\\\\";
        } else if (c >= 0x20 && c < 0x7f) {
            out += ch;
        } else {
            out += "\\x";
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

// An address has "://" anywhere in it or starts with "asset:"; all else is a file path. So
// "asset:feed.txt" is requested, while "my/asset:feed.txt" is opened from disk.
bool IsAddress(const std::string& source) {
    return source.find("://") != std::string::npos || source.rfind("asset:", 0) == 0;
}

// The game's own request, waited for here since the tool has no frame loop to poll it.
std::optional<std::vector<std::uint8_t>> Download(const std::string& address, std::ostream& err) {
    const auto request = net::WebRequest::Get(address);
    // Result, error and data are read only once isDone() turns true, checked every 5 ms.
    request->SendWebRequest();
    while (!request->isDone()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    if (request->result() != net::WebRequest::Result::Success) {
        err << "brimvale-tool: feed check: download failed: " << request->error() << "\n";
        return std::nullopt;
    }
    return request->data();
}

// Binary mode keeps the bytes as they are on disk. An empty file gives an empty vector, not
// nullopt, so it still goes on to the parser.
std::optional<std::vector<std::uint8_t>> ReadFile(const std::string& path, std::ostream& err) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        err << "brimvale-tool: feed check: cannot read " << path << "\n";
        return std::nullopt;
    }
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {});
}

int FeedCheck(ToolInvocation& inv) {
    if (inv.args.size() != 1) {
        inv.err << "usage: brimvale-tool [--data-dir DIR] feed check FILE|URL\n";
        return 2;
    }
    app::Config::Load(app::DataDirectory::Resolve(inv.options.dataDir));
    const std::string& source = inv.args[0];
    const auto bytes = IsAddress(source) ? Download(source, inv.err) : ReadFile(source, inv.err);
    if (!bytes) return 1;
    const NewAd::FeedRead read = NewAd::ReadFeed(HouseAdFeed::BodyText(*bytes));
    for (const NewAd::AdObject& record : read.records)
        inv.out << NewAd::KindName(record.AdType) << '\t' << Escaped(record.bundleId) << '\t'
                << record.texture2d->width() << 'x' << record.texture2d->height() << '\t' << record.appUrl << '\n';
    inv.out.flush();
    for (const std::string& skipped : read.skipped) inv.err << "skipped " << skipped << "\n";
    if (read.stoppedAtEntry) {
        inv.err << "stopped at entry " << read.stoppedAtEntry << ": " << read.stopReason << "\n";
        return 1;
    }
    return 0;
}

const ToolCommand feedCheckCommand(
    "feed check", "feed check FILE|URL                parse a house-ad feed as the game does, one line per ad",
    FeedCheck);

}  // namespace
