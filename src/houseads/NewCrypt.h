#pragma once
#include <string>
#include <string_view>

// Reads the house-ad feed's protected strings (the feed address, the promoted apps' ids): the
// Base64 record is scrambled, every "K" written as "?-#-?" and "*_*" put between characters.
class NewCrypt {
public:
    static constexpr std::string_view kScrambledK = "?-#-?";
    static constexpr std::string_view kFiller = "*_*";

    // The pass phrase: the same setting as the ad-unit ids' ("protected_strings.pass_phrase").
    static std::string myepcode();

    // The plain text, or the failure's message in its place; never throws.
    static std::string Decrypt(std::string_view data);
    // The Base64 record without its scrambling.
    static std::string Descramble(std::string_view data);
};
