#include "houseads/HouseAdFeedWriter.h"

#include <functional>

#include "houseads/HouseAdFeed.h"
#include "houseads/NewCrypt.h"
#include "platform/crypto/SealedText.h"

std::string HouseAdFeedWriter::Protect(std::string_view text, std::string_view passPhrase) {
    const std::string sealed = crypto::SealedText::Seal(text, passPhrase);
    rng::Generator random(std::hash<std::string>{}(sealed));
    return Scramble(sealed, random);
}

std::string HouseAdFeedWriter::Scramble(std::string_view base64, rng::Generator& random) {
    std::string out;
    out.reserve(base64.size() * 2);
    for (std::size_t i = 0; i < base64.size(); ++i) {
        if (base64[i] == 'K')
            out += NewCrypt::kScrambledK;
        else
            out += base64[i];
        if (i + 1 < base64.size() && random.Chance(0.25)) out += NewCrypt::kFiller;
    }
    return out;
}

std::string_view HouseAdFeedWriter::KindTag(NewAd::AdTypes kind) {
    switch (kind) {
        case NewAd::AdTypes::FullScreen: return "#FS";
        case NewAd::AdTypes::Banner250x350: return "#BN";
        case NewAd::AdTypes::Icon200x200: break;
    }
    return "#IC";
}

std::string HouseAdFeedWriter::EntryText(std::string_view kindTag, const std::vector<std::uint8_t>& png,
                                         std::string_view protectedBundleId) {
    std::string text;
    // A byte needs at most three digits and a dash; the 64 spare characters hold the six tags (49
    // characters) and the kind.
    text.reserve(png.size() * 4 + protectedBundleId.size() + 64);
    text.append(HouseAdFeed::kKindOpen).append(kindTag).append(HouseAdFeed::kKindClose);
    text.append(HouseAdFeed::kImageOpen);
    for (std::size_t i = 0; i < png.size(); ++i) {
        if (i) text += '-';
        text += std::to_string(png[i]);
    }
    text.append(HouseAdFeed::kImageClose);
    text.append(HouseAdFeed::kBundleOpen).append(protectedBundleId).append(HouseAdFeed::kBundleClose);
    return text;
}

std::string HouseAdFeedWriter::Body(const std::vector<Entry>& entries, std::string_view passPhrase) {
    std::string body;
    for (const Entry& entry : entries)
        body.append(HouseAdFeed::kSeparator)
            .append(EntryText(KindTag(entry.kind), entry.png, Protect(entry.bundleId, passPhrase)));
    return body;
}
