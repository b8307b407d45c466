#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "houseads/NewAd.h"
#include "platform/rng/Generator.h"

// Writes what the game reads: protected strings in the feed's scrambled form and feed bodies,
// for the designers' tool, the shipped sample and the tests.
class HouseAdFeedWriter {
public:
    struct Entry {
        NewAd::AdTypes kind = NewAd::AdTypes::Icon200x200;
        std::vector<std::uint8_t> png;
        std::string bundleId;  // plain; the writer protects it
    };

    // The protected record of text, scrambled: every "K" as "?-#-?" and "*_*" put between
    // characters at random (drawn from the sealed record, whose salt and IV are random already). Throws
    // crypto::CryptoError (text that is not UTF-8).
    static std::string Protect(std::string_view text, std::string_view passPhrase);
    // The scrambling alone, with its filler positions drawn from random.
    static std::string Scramble(std::string_view base64, rng::Generator& random);
    // "#FS", "#BN", "#IC".
    static std::string_view KindTag(NewAd::AdTypes kind);
    // One entry's three tagged fields; the bundle id as given (already protected, or not).
    static std::string EntryText(std::string_view kindTag, const std::vector<std::uint8_t>& png,
                                 std::string_view protectedBundleId);
    // "spliting", then the entries joined by "spliting".
    static std::string Body(const std::vector<Entry>& entries, std::string_view passPhrase);
};
