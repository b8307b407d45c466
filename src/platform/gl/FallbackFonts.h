#pragma once
#include <ft2build.h>
#include FT_FREETYPE_H
#include <fontconfig/fontconfig.h>

#include <map>
#include <optional>
#include <string>
#include <utility>

namespace gl {

// The system's fonts, found through fontconfig, for the characters the game's own faces lack: a
// player's name in another script, an emoji. Each character is looked up once (the answer,
// found or not, is kept) and each font file opened once, in the FreeType library it is given.
class FallbackFonts {
public:
    struct Found {
        FT_Face face = nullptr;
        std::string file;
    };

    explicit FallbackFonts(FT_Library library) : library_(library) {}
    ~FallbackFonts();
    FallbackFonts(const FallbackFonts&) = delete;
    FallbackFonts& operator=(const FallbackFonts&) = delete;

    // A font that has `c` (with `colourOnly`, a colour font), the one fontconfig ranks first for
    // a sans-serif label; nothing when no installed font has it.
    std::optional<Found> For(char32_t c, bool colourOnly = false);

private:
    std::optional<Found> Look(char32_t c, bool colourOnly);
    // The first font of the sorted list that has `c` (with `colourOnly`, of the colour fonts).
    std::optional<Found> First(const FcFontSet* fonts, char32_t c, bool colourOnly);
    FT_Face Open(const std::string& file, int index);

    FT_Library library_;
    FcConfig* config_ = nullptr;
    std::map<std::pair<char32_t, bool>, std::optional<Found>> byCharacter_;
    std::map<std::pair<std::string, int>, FT_Face> faces_;
};

}  // namespace gl
