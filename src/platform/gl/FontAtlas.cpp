/*
 * Rasterises characters with FreeType on first request and packs them into one shared texture. Get
 * looks a glyph up by face, size and character; on a miss it renders it, finds room through Place
 * and copies the coverage into alpha. The metric methods use the same faces, whose current pixel
 * size SetSize tracks. Changes set dirty_, and Publish applies them to the texture in one go.
 */
#include "platform/gl/FontAtlas.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "platform/render/Texture2D.h"

namespace gl {

struct FontAtlas::Library {
    FT_Library library = nullptr;
    std::array<FT_Face, kFaces> faces{};
    // The pixel size last set on each face; 0 matches no request, since sizes are clamped to at
    // least 4.
    std::array<int, kFaces> sizes{};
};

FontAtlas::FontAtlas(const std::array<std::string, kFaces>& files)
    : ft_(std::make_unique<Library>()), texture_(std::make_shared<render::Texture2D>(kSize, kSize)) {
    if (FT_Init_FreeType(&ft_->library)) throw std::runtime_error("FreeType does not start");
    for (int f = 0; f < kFaces; ++f) {
        // A null face marks a failed load; the lookups below then use Regular.
        if (FT_New_Face(ft_->library, files[f].c_str(), 0, &ft_->faces[f])) ft_->faces[f] = nullptr;
    }
    if (!ft_->faces[Regular]) {
        // The destructor does not run when a constructor throws, so the library is closed here,
        // along with the faces opened from it.
        FT_Done_FreeType(ft_->library);
        throw std::runtime_error("font not found: " + files[Regular]);
    }
    Reset();
}

FontAtlas::~FontAtlas() {
    // Faces go before the library, which would otherwise free them itself and leave these handles
    // dangling.
    for (FT_Face face : ft_->faces)
        if (face) FT_Done_Face(face);
    FT_Done_FreeType(ft_->library);
}

// Empties the atlas and keeps a 3 × 3 opaque block in the corner for whiteUv. References returned
// by Get and their texture coordinates do not survive this.
void FontAtlas::Reset() {
    std::vector<render::Color32> clear(static_cast<size_t>(kSize) * kSize, render::Color32(255, 255, 255, 0));
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x) clear[static_cast<size_t>(y) * kSize + x].a = 255;
    texture_->SetPixels32(clear);
    glyphs_.clear();
    // The first shelf starts past the white block and is at least as tall as its reserved corner.
    shelfX_ = 4;
    shelfY_ = 0;
    shelfHeight_ = 4;
    dirty_ = true;
}

void FontAtlas::SetSize(Face face, int pixelSize) {
    if (ft_->sizes[face] == pixelSize) return;
    FT_Set_Pixel_Sizes(ft_->faces[face], 0, static_cast<FT_UInt>(pixelSize));
    ft_->sizes[face] = pixelSize;
}

// Fills shelves left to right and stacks them upward, with one spare texel after each glyph so
// neighbours do not bleed in. After a reset a 10 × 12 glyph lands at (4, 0), the next starts at x
// = 15 and the shelf is 13 high. On false, x and y are unchanged.
bool FontAtlas::Place(int w, int h, int& x, int& y) {
    if (w + 1 > kSize || h + 1 > kSize) return false;
    if (shelfX_ + w + 1 > kSize) {
        shelfY_ += shelfHeight_;
        shelfX_ = 0;
        shelfHeight_ = 0;
    }
    if (shelfY_ + h + 1 > kSize) return false;
    x = shelfX_;
    y = shelfY_;
    shelfX_ += w + 1;
    shelfHeight_ = std::max(shelfHeight_, h + 1);
    return true;
}

const FontAtlas::Glyph& FontAtlas::Get(Face face, int pixelSize, char32_t c) {
    if (!ft_->faces[face]) face = Regular;
    pixelSize = std::clamp(pixelSize, 4, 200);
    // Built after the fallback and clamping, so a missing bold face shares the regular glyphs.
    const auto key = std::make_tuple(static_cast<int>(face), pixelSize, c);
    if (auto it = glyphs_.find(key); it != glyphs_.end()) return it->second;
    SetSize(face, pixelSize);
    FT_Face f = ft_->faces[face];
    Glyph g;
    if (FT_Load_Char(f, c, FT_LOAD_RENDER) == 0) {
        const FT_Bitmap& bm = f->glyph->bitmap;
        g.width = static_cast<int>(bm.width);
        g.height = static_cast<int>(bm.rows);
        g.left = f->glyph->bitmap_left;
        g.top = f->glyph->bitmap_top;
        // FreeType counts in 1/64 pixel: 640 becomes 10.
        g.advance = static_cast<int>(f->glyph->advance.x >> 6);
        g.index = FT_Get_Char_Index(f, c);
        int x = 0, y = 0;
        // A space has no bitmap, so it takes no room but keeps its advance.
        if (g.width > 0 && g.height > 0 && !Place(g.width, g.height, x, y)) {
            Reset();  // full: start over with the glyphs asked for from now on
            SetSize(face, pixelSize);
            FT_Load_Char(f, c, FT_LOAD_RENDER);
            Place(g.width, g.height, x, y);
        }
        // Bitmap rows run top down; texture rows bottom up.
        for (int r = 0; r < g.height; ++r)
            for (int col = 0; col < g.width; ++col)
                texture_->SetPixel32(x + col, y + g.height - 1 - r,
                                     render::Color32(255, 255, 255, f->glyph->bitmap.buffer[r * f->glyph->bitmap.pitch + col]));
        g.uvMin = {static_cast<float>(x) / kSize, static_cast<float>(y) / kSize};
        g.uvMax = {static_cast<float>(x + g.width) / kSize, static_cast<float>(y + g.height) / kSize};
        dirty_ = true;
    }
    // A character that failed to load is stored too, as an empty glyph, and is not tried again.
    return glyphs_[key] = g;
}

int FontAtlas::Kerning(Face face, int pixelSize, unsigned leftIndex, unsigned rightIndex) {
    if (!ft_->faces[face]) face = Regular;
    FT_Face f = ft_->faces[face];
    if (!FT_HAS_KERNING(f) || !leftIndex || !rightIndex) return 0;
    SetSize(face, std::clamp(pixelSize, 4, 200));
    FT_Vector k{};
    if (FT_Get_Kerning(f, leftIndex, rightIndex, FT_KERNING_DEFAULT, &k)) return 0;
    return static_cast<int>(k.x / 64);  // whole pixels: the default mode fits them to the grid
}

int FontAtlas::Ascender(Face face, int pixelSize) {
    if (!ft_->faces[face]) face = Regular;
    SetSize(face, std::clamp(pixelSize, 4, 200));
    // These metrics belong to the size currently set on the face, hence SetSize first.
    return static_cast<int>(ft_->faces[face]->size->metrics.ascender >> 6);
}

int FontAtlas::LineHeight(Face face, int pixelSize) {
    if (!ft_->faces[face]) face = Regular;
    SetSize(face, std::clamp(pixelSize, 4, 200));
    return static_cast<int>(ft_->faces[face]->size->metrics.height >> 6);
}

void FontAtlas::Publish() {
    if (!dirty_) return;
    texture_->Apply();
    dirty_ = false;
}

}  // namespace gl
