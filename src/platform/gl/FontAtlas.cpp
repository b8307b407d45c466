#include "platform/gl/FontAtlas.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

#include "platform/gl/FallbackFonts.h"
#include "platform/render/Texture2D.h"

namespace gl {

struct FontAtlas::Library {
    FT_Library library = nullptr;
    std::array<FT_Face, kFaces> faces{};
    std::map<FT_Face, int> sizes;  // the pixel size each face is set to now
};

// Where a character's glyph comes from: one of the game's faces, or a font of the system's.
struct FontAtlas::Source {
    FT_Face face = nullptr;
    bool own = false;
    std::string file;
};

namespace {

const char* kFaceNames[FontAtlas::kFaces] = {"regular", "bold", "italic", "bold italic"};

// A strike of a font made of pictures (colour emoji come at one or a few fixed sizes): the
// smallest at least `pixelSize` high, else the largest.
int StrikeFor(FT_Face face, int pixelSize) {
    int best = 0;
    for (int i = 0; i < face->num_fixed_sizes; ++i) {
        const long ppem = face->available_sizes[i].y_ppem >> 6, bestPpem = face->available_sizes[best].y_ppem >> 6;
        const bool fits = ppem >= pixelSize, bestFits = bestPpem >= pixelSize;
        if ((fits && (!bestFits || ppem < bestPpem)) || (!fits && !bestFits && ppem > bestPpem)) best = i;
    }
    return best;
}

// A bitmap pixel as white-with-coverage, or its own colour (FreeType's colour is premultiplied).
render::Color32 Pixel(const FT_Bitmap& bm, int x, int y) {
    const unsigned char* row = bm.buffer + static_cast<long>(y) * bm.pitch;
    switch (bm.pixel_mode) {
        case FT_PIXEL_MODE_BGRA: {
            const unsigned char* p = row + x * 4;
            const int a = p[3];
            if (a == 0) return {0, 0, 0, 0};
            auto straight = [a](int v) { return static_cast<uint8_t>(std::min(255, v * 255 / a)); };
            return {straight(p[2]), straight(p[1]), straight(p[0]), static_cast<uint8_t>(a)};
        }
        case FT_PIXEL_MODE_MONO:
            return {255, 255, 255, static_cast<uint8_t>((row[x / 8] & (0x80 >> (x % 8))) ? 255 : 0)};
        default: return {255, 255, 255, row[x]};
    }
}

// The bitmap's pixel at (x, y) of its copy `scale` times its size: the mean of the pixels the copy's
// pixel covers (a picture font's emoji is drawn at its own size and shrunk to the label's).
render::Color32 Sample(const FT_Bitmap& bm, int x, int y, float scale) {
    if (scale == 1.0f) return Pixel(bm, x, y);
    const int x0 = static_cast<int>(x / scale), y0 = static_cast<int>(y / scale);
    const int x1 = std::min(static_cast<int>(bm.width), std::max(x0 + 1, static_cast<int>((x + 1) / scale)));
    const int y1 = std::min(static_cast<int>(bm.rows), std::max(y0 + 1, static_cast<int>((y + 1) / scale)));
    long r = 0, g = 0, b = 0, a = 0, n = 0;
    for (int sy = y0; sy < y1; ++sy)
        for (int sx = x0; sx < x1; ++sx, ++n) {
            const render::Color32 p = Pixel(bm, sx, sy);
            r += p.r * p.a, g += p.g * p.a, b += p.b * p.a, a += p.a;
        }
    if (n == 0 || a == 0) return {255, 255, 255, 0};
    return {static_cast<uint8_t>(r / a), static_cast<uint8_t>(g / a), static_cast<uint8_t>(b / a),
            static_cast<uint8_t>(a / n)};
}

}  // namespace

FontAtlas::FontAtlas(const std::array<std::string, kFaces>& files)
    : ft_(std::make_unique<Library>()), texture_(std::make_shared<render::Texture2D>(kSize, kSize)) {
    if (FT_Init_FreeType(&ft_->library)) throw std::runtime_error("FreeType does not start");
    for (int f = 0; f < kFaces; ++f) {
        if (const FT_Error error = FT_New_Face(ft_->library, files[f].c_str(), 0, &ft_->faces[f])) {
            ft_->faces[f] = nullptr;
            for (FT_Face face : ft_->faces)
                if (face) FT_Done_Face(face);
            FT_Done_FreeType(ft_->library);
            throw std::runtime_error(std::string("the ") + kFaceNames[f] + " font " + files[f] +
                                     " cannot be read (FreeType error " + std::to_string(error) +
                                     "); the game's fonts belong in its assets' fonts folder");
        }
    }
    fallbacks_ = std::make_unique<FallbackFonts>(ft_->library);
    Reset();
}

FontAtlas::~FontAtlas() {
    fallbacks_.reset();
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
    FT_Face f = ft_->faces[face];
    if (ft_->sizes[f] == pixelSize) return;
    FT_Set_Pixel_Sizes(f, 0, static_cast<FT_UInt>(pixelSize));
    ft_->sizes[f] = pixelSize;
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

FontAtlas::Source FontAtlas::Find(Face face, char32_t c) {
    // Pictographs (from U+1F000) show in colour, as phones show them, where a colour font has
    // them: DejaVu draws some of them in outline only.
    if (c >= 0x1F000)
        if (auto colour = fallbacks_->For(c, true)) return {colour->face, false, colour->file};
    FT_Face own = ft_->faces[face];
    if (FT_Get_Char_Index(own, c) != 0) return {own, true, {}};
    if (auto found = fallbacks_->For(c)) return {found->face, false, found->file};
    return {};
}

std::string FontAtlas::SourceOf(Face face, char32_t c) {
    const Source s = Find(face, c);
    if (!s.face) return "";
    return s.own ? std::string(ft_->faces[face]->family_name ? ft_->faces[face]->family_name : "") : s.file;
}

const FontAtlas::Glyph& FontAtlas::Get(Face face, int pixelSize, char32_t c) {
    pixelSize = std::clamp(pixelSize, 4, 200);
    const auto key = std::make_tuple(static_cast<int>(face), pixelSize, c);
    if (auto it = glyphs_.find(key); it != glyphs_.end()) return it->second;
    Source source = Find(face, c);
    if (!source.face) {
        // Nowhere to be had: the replacement character, so that the gap shows.
        c = FT_Get_Char_Index(ft_->faces[face], kReplacement) ? kReplacement : U'?';
        source = Find(face, c);
    }
    Glyph g = Render(source, pixelSize, c);
    return glyphs_[key] = g;
}

FontAtlas::Glyph FontAtlas::Render(const Source& source, int pixelSize, char32_t c) {
    FT_Face f = source.face;
    float scale = 1.0f;
    if (!FT_IS_SCALABLE(f) && f->num_fixed_sizes > 0) {
        const int strike = StrikeFor(f, pixelSize);
        if (ft_->sizes[f] != -1 - strike) FT_Select_Size(f, strike);
        ft_->sizes[f] = -1 - strike;
        scale = static_cast<float>(pixelSize) / static_cast<float>(f->available_sizes[strike].y_ppem >> 6);
    } else if (ft_->sizes[f] != pixelSize) {
        FT_Set_Pixel_Sizes(f, 0, static_cast<FT_UInt>(pixelSize));
        ft_->sizes[f] = pixelSize;
    }
    Glyph g;
    if (FT_Load_Char(f, c, FT_LOAD_RENDER | (FT_HAS_COLOR(f) ? FT_LOAD_COLOR : 0)) != 0) return g;
    const FT_GlyphSlot slot = f->glyph;
    g.colored = slot->bitmap.pixel_mode == FT_PIXEL_MODE_BGRA;
    g.left = static_cast<int>(std::lround(slot->bitmap_left * scale));
    g.top = static_cast<int>(std::lround(slot->bitmap_top * scale));
    g.advance = static_cast<int>(std::lround((slot->advance.x >> 6) * scale));
    g.index = source.own ? FT_Get_Char_Index(f, c) : 0;
    const FT_Bitmap& bm = slot->bitmap;
    g.width = scale == 1.0f ? static_cast<int>(bm.width) : static_cast<int>(std::ceil(bm.width * scale));
    g.height = scale == 1.0f ? static_cast<int>(bm.rows) : static_cast<int>(std::ceil(bm.rows * scale));
    if (g.width <= 0 || g.height <= 0) return g;
    int x = 0, y = 0;
    if (!Place(g.width, g.height, x, y)) {
        Reset();  // full: start over with the glyphs asked for from now on
        if (!Place(g.width, g.height, x, y)) return Glyph{};
    }
    for (int ty = 0; ty < g.height; ++ty)
        for (int tx = 0; tx < g.width; ++tx) {
            // Bitmap rows run top down; texture rows bottom up.
            texture_->SetPixel32(x + tx, y + g.height - 1 - ty, Sample(bm, tx, ty, scale));
        }
    g.uvMin = {static_cast<float>(x) / kSize, static_cast<float>(y) / kSize};
    g.uvMax = {static_cast<float>(x + g.width) / kSize, static_cast<float>(y + g.height) / kSize};
    dirty_ = true;
    return g;
}

int FontAtlas::Kerning(Face face, int pixelSize, unsigned leftIndex, unsigned rightIndex) {
    FT_Face f = ft_->faces[face];
    if (!FT_HAS_KERNING(f) || !leftIndex || !rightIndex) return 0;
    SetSize(face, std::clamp(pixelSize, 4, 200));
    FT_Vector k{};
    if (FT_Get_Kerning(f, leftIndex, rightIndex, FT_KERNING_DEFAULT, &k)) return 0;
    return static_cast<int>(k.x / 64);  // whole pixels: the default mode fits them to the grid
}

int FontAtlas::Ascender(Face face, int pixelSize) {
    SetSize(face, std::clamp(pixelSize, 4, 200));
    return static_cast<int>(ft_->faces[face]->size->metrics.ascender >> 6);
}

int FontAtlas::LineHeight(Face face, int pixelSize) {
    SetSize(face, std::clamp(pixelSize, 4, 200));
    return static_cast<int>(ft_->faces[face]->size->metrics.height >> 6);
}

void FontAtlas::Publish() {
    if (!dirty_) return;
    texture_->Apply();
    dirty_ = false;
}

}  // namespace gl
