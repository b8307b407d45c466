// The house-ad feed's grammar over downloaded bytes: the body text, its entries and their fields.
// Decryption and PNG decoding have targets of their own; here every entry is read as the game
// reads it, and what the reader returns is checked against the text it came from.
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>
#include <string_view>

#include "houseads/HouseAdFeed.h"
#include "houseads/NewAd.h"
#include "platform/engine/Debug.h"

namespace {

void Check(bool holds) {
    if (!holds) std::abort();
}

void ReadPiece(std::string_view piece) {
    HouseAdFeed::Entry entry;
    try {
        entry = HouseAdFeed::ReadEntry(piece);
    } catch (const HouseAdFeed::Stop&) {
        return;
    }
    Check(piece.find(entry.kind) != std::string_view::npos);
    Check(piece.find(entry.bundleId) != std::string_view::npos);
    Check(!entry.image.empty());
    // Bytes written back the feed's way read back as the same bytes.
    std::string text;
    for (std::size_t i = 0; i < entry.image.size(); ++i) text += (i ? "-" : "") + std::to_string(entry.image[i]);
    Check(HouseAdFeed::ParseBytes(text) == entry.image);
    const std::string link = NewAd::LoadUrl(entry.bundleId);
    Check(link.find_first_of("&#/ ", link.find('?')) == std::string::npos);
    NewAd::LoadAdType(entry.kind);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = [] {
        engine::Debug::SetQuiet(true);
        return true;
    }();
    (void)quiet;
    const std::string body = HouseAdFeed::BodyText(std::span<const std::uint8_t>(data, size));
    Check(body.size() <= size);
    for (const char c : body) Check(static_cast<unsigned char>(c) < 128);
    std::string joined;
    const auto pieces = HouseAdFeed::Split(body);
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        if (i) joined += HouseAdFeed::kSeparator;
        joined += pieces[i];
        ReadPiece(pieces[i]);
    }
    Check(joined == body);
    return 0;
}
