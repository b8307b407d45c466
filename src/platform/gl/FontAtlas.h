#pragma once
#include <array>
#include <map>
#include <memory>
#include <string>
#include <tuple>

#include "platform/engine/Vector2.h"

namespace render {
class Texture2D;
}

namespace gl {

class FallbackFonts;

// Glyphs rendered by FreeType into one RGBA texture as they are first needed (white, with the
// coverage in alpha), so labels and plain panels share a texture and batch together: a white
// texel at the corner serves untextured quads. A full atlas starts over.
//
// The game's own faces draw what they have; a character they lack comes from the system's fonts
// (FallbackFonts: a CJK name), else it shows as the replacement character, never as nothing.
// Pictographs (emoji) come from a colour font first, where one is installed.
class FontAtlas {
public:
    enum Face { Regular, Bold, Italic, BoldItalic, kFaces };
    struct Glyph {
        engine::Vector2 uvMin, uvMax;
        int width = 0, height = 0;  // pixels
        int left = 0, top = 0;      // from the pen position to the bitmap's upper-left corner
        int advance = 0;
        unsigned index = 0;    // in the game's face, for kerning; 0 when another font drew it
        bool colored = false;  // its own colours (an emoji), not the label's
    };
    static constexpr int kSize = 1024;
    static constexpr char32_t kReplacement = U'\uFFFD';

    // Font files by face. Every one must load: std::runtime_error names the one that does not.
    explicit FontAtlas(const std::array<std::string, kFaces>& files);
    ~FontAtlas();
    FontAtlas(const FontAtlas&) = delete;
    FontAtlas& operator=(const FontAtlas&) = delete;

    const Glyph& Get(Face face, int pixelSize, char32_t c);
    // Pixels to add between two glyphs (by index) of one face and size (negative pulls them together: "AV"),
    // from the face's kerning table; 0 when it has none.
    int Kerning(Face face, int pixelSize, unsigned leftIndex, unsigned rightIndex);
    int Ascender(Face face, int pixelSize);
    int LineHeight(Face face, int pixelSize);
    const std::shared_ptr<render::Texture2D>& texture() const { return texture_; }
    engine::Vector2 whiteUv() const { return {1.0f / kSize, 1.0f / kSize}; }
    // Marks new glyphs for upload; the drawer calls it before it draws.
    void Publish();
    // The file a character is drawn from in `face` ("" when it shows as the replacement).
    std::string SourceOf(Face face, char32_t c);

private:
    struct Library;
    struct Source;
    void SetSize(Face face, int pixelSize);
    bool Place(int w, int h, int& x, int& y);
    void Reset();
    Source Find(Face face, char32_t c);
    Glyph Render(const Source& source, int pixelSize, char32_t c);

    std::unique_ptr<Library> ft_;
    std::unique_ptr<FallbackFonts> fallbacks_;
    std::shared_ptr<render::Texture2D> texture_;
    std::map<std::tuple<int, int, char32_t>, Glyph> glyphs_;
    int shelfX_ = 0, shelfY_ = 0, shelfHeight_ = 0;
    bool dirty_ = true;
};

}  // namespace gl
