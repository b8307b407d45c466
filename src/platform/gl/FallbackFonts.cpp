/*
 * Finds an installed font for a character by asking fontconfig for a ranked list and taking the
 * first entry that FreeType can open and that really maps the character. For answers from its
 * cache and otherwise runs Look, which builds the query and hands the sorted list to First; First
 * opens candidates through Open. The faces handed out stay owned by this object, so they are valid
 * only while it lives.
 */
#include "platform/gl/FallbackFonts.h"

#include <fontconfig/fontconfig.h>

#include <memory>

namespace gl {

namespace {

struct PatternDeleter {
    void operator()(FcPattern* p) const { FcPatternDestroy(p); }
};
struct FontSetDeleter {
    void operator()(FcFontSet* s) const { FcFontSetDestroy(s); }
};
struct CharSetDeleter {
    void operator()(FcCharSet* c) const { FcCharSetDestroy(c); }
};

}  // namespace

FallbackFonts::~FallbackFonts() {
    // The faces were opened in library_, so this object must be destroyed before that library is
    // shut down. Files that failed to open are held as null and skipped.
    for (auto& [key, face] : faces_)
        if (face) FT_Done_Face(face);
    if (config_) FcConfigDestroy(config_);
}

std::optional<FallbackFonts::Found> FallbackFonts::For(char32_t c, bool colourOnly) {
    const auto key = std::make_pair(c, colourOnly);
    if (auto it = byCharacter_.find(key); it != byCharacter_.end()) return it->second;
    // An empty answer is stored too, even one caused by the configuration failing to load, so that
    // character is not looked up again.
    return byCharacter_[key] = Look(c, colourOnly);
}

std::optional<FallbackFonts::Found> FallbackFonts::Look(char32_t c, bool colourOnly) {
    // The system's font list is read the first time a character is missing, not at start, into
    // a configuration of our own that goes with us.
    if (!config_ && !(config_ = FcInitLoadConfigAndFonts())) return std::nullopt;
    std::unique_ptr<FcPattern, PatternDeleter> pattern(FcPatternCreate());
    std::unique_ptr<FcCharSet, CharSetDeleter> wanted(FcCharSetCreate());
    if (!pattern || !wanted) return std::nullopt;
    FcCharSetAddChar(wanted.get(), static_cast<FcChar32>(c));
    // The pattern keeps its own reference to the set, so releasing ours at the end of the function
    // is still right.
    FcPatternAddCharSet(pattern.get(), FC_CHARSET, wanted.get());
    FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>("sans-serif"));
    // Both substitutions have to run before the sort, which expects a pattern with the configured
    // rules and defaults filled in.
    FcConfigSubstitute(config_, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    FcResult result = FcResultNoMatch;
    // FcFalse turns trimming off. Trimming would drop fonts that add no new characters to those
    // ranked before them, and a colour font could be among these.
    std::unique_ptr<FcFontSet, FontSetDeleter> fonts(FcFontSort(config_, pattern.get(), FcFalse, nullptr, &result));
    if (!fonts) return std::nullopt;
    return First(fonts.get(), c, colourOnly);
}

// The best match for the rest of the pattern may lack the character: the first that has it.
std::optional<FallbackFonts::Found> FallbackFonts::First(const FcFontSet* fonts, char32_t c, bool colourOnly) {
    for (int i = 0; i < fonts->nfont; ++i) {
        FcBool colour = FcFalse;
        if (colourOnly && (FcPatternGetBool(fonts->fonts[i], FC_COLOR, 0, &colour) != FcResultMatch || !colour))
            continue;
        FcCharSet* has = nullptr;
        FcChar8* file = nullptr;
        int index = 0;
        // The set and the file name still belong to the pattern, so they are not freed here, and
        // the path is copied before it is returned.
        if (FcPatternGetCharSet(fonts->fonts[i], FC_CHARSET, 0, &has) != FcResultMatch ||
            !FcCharSetHasChar(has, static_cast<FcChar32>(c)) ||
            FcPatternGetString(fonts->fonts[i], FC_FILE, 0, &file) != FcResultMatch)
            continue;
        // Without an index in the pattern the value stays 0, the first face in the file.
        FcPatternGetInteger(fonts->fonts[i], FC_INDEX, 0, &index);
        const std::string path = reinterpret_cast<const char*>(file);
        // The face's own character map has the last word: if the file does not open or lacks the
        // character, the search moves on.
        if (FT_Face face = Open(path, index); face && FT_Get_Char_Index(face, c) != 0) return Found{face, path};
    }
    return std::nullopt;
}

FT_Face FallbackFonts::Open(const std::string& file, int index) {
    // The index is part of the key because one collection file can hold several faces.
    const auto key = std::make_pair(file, index);
    if (auto it = faces_.find(key); it != faces_.end()) return it->second;
    FT_Face face = nullptr;
    // FreeType returns nonzero on error; the null is cached, so a bad file is tried only once.
    if (FT_New_Face(library_, file.c_str(), index, &face)) face = nullptr;
    return faces_[key] = face;
}

}  // namespace gl
