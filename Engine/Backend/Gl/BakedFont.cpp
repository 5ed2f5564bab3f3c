#include "Engine/Backend/Gl/BakedFont.h"

#include <algorithm>
#include <cmath>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include <stb_rect_pack.h>

#include "Engine/Backend/Backend.h"

namespace engine::gl {
namespace {

constexpr int kAtlasSize = BakedFont::kAtlasSize, kPadding = 1;

struct LibraryDone {
    void operator()(FT_Library library) const { FT_Done_FreeType(library); }
};
struct FaceDone {
    void operator()(FT_Face face) const { FT_Done_Face(face); }
};
using Library = std::unique_ptr<FT_LibraryRec_, LibraryDone>;
using Face = std::unique_ptr<FT_FaceRec_, FaceDone>;

float Pixels(FT_Pos subpixels) { return static_cast<float>(subpixels) / 64.f; }

// FreeType checks every read against the file and limits how deep composite glyphs nest, which is
// why it reads the fonts: a file is a font FreeType accepts, or an error naming it.
Face OpenFace(FT_Library library, const std::filesystem::path& file, float bakedSize) {
    FT_Face opened = nullptr;
    const FT_Error error = FT_New_Face(library, file.c_str(), 0, &opened);
    if (error == FT_Err_Cannot_Open_Resource) throw BackendError(file.string() + ": cannot read the font file");
    Face face(error ? nullptr : opened);
    if (!face || !FT_IS_SFNT(face.get()) || !FT_IS_SCALABLE(face.get()))
        throw BackendError(file.string() + ": not a TrueType font");
    if (face->ascender <= face->descender) throw BackendError(file.string() + ": the font gives no line height");
    // The baked size is the height from the lowest descender to the highest ascender, as a line of text takes.
    FT_Size_RequestRec size{FT_SIZE_REQUEST_TYPE_REAL_DIM, 0, std::lround(bakedSize * 64.f), 0, 0};
    if (FT_Request_Size(face.get(), &size) != 0)
        throw BackendError(file.string() + ": the font cannot be scaled to " + std::to_string(bakedSize) + " pixels");
    return face;
}

// A glyph's coverage, rows from the top.
struct Bitmap {
    int width = 0, height = 0;
    std::vector<unsigned char> coverage;
};

struct RenderedGlyph {
    GlyphMetrics metrics;
    Bitmap bitmap;
};

// The glyph of a code point, unhinted: the atlas is drawn scaled, so hinting for the baked size would
// only distort it. A glyph FreeType refuses, or one whose outline is wider or taller than `maxSide`,
// is drawn as nothing.
RenderedGlyph Render(FT_Face face, std::uint32_t codepoint, float maxSide) {
    FT_GlyphSlot slot = face->glyph;
    if (FT_Load_Char(face, codepoint, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return {};
    if (slot->format != FT_GLYPH_FORMAT_OUTLINE) return {};
    FT_BBox box;
    FT_Outline_Get_CBox(&slot->outline, &box);
    if (Pixels(box.xMax - box.xMin) > maxSide || Pixels(box.yMax - box.yMin) > maxSide) return {};
    RenderedGlyph glyph;
    glyph.metrics.advance = static_cast<float>(slot->linearHoriAdvance) / 65536.f;
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return glyph;
    const FT_Bitmap& bitmap = slot->bitmap;
    if (bitmap.pixel_mode != FT_PIXEL_MODE_GRAY || bitmap.pitch < static_cast<int>(bitmap.width)) return glyph;
    const int width = static_cast<int>(bitmap.width), height = static_cast<int>(bitmap.rows);
    glyph.bitmap.width = width;
    glyph.bitmap.height = height;
    for (int row = 0; row < height; ++row) {
        const unsigned char* line = bitmap.buffer + static_cast<std::ptrdiff_t>(row) * bitmap.pitch;
        glyph.bitmap.coverage.insert(glyph.bitmap.coverage.end(), line, line + width);
    }
    glyph.metrics.min = {static_cast<float>(slot->bitmap_left), static_cast<float>(-slot->bitmap_top)};
    glyph.metrics.max = glyph.metrics.min + glm::vec2(static_cast<float>(width), static_cast<float>(height));
    return glyph;
}

}  // namespace

bool HeldByBakedFont(std::uint32_t codepoint) {
    constexpr std::uint32_t kFirstAscii = 32, kAsciiCount = 95, kFirstLatin1 = 160, kLatin1Count = 96;
    return (codepoint >= kFirstAscii && codepoint < kFirstAscii + kAsciiCount) ||
           (codepoint >= kFirstLatin1 && codepoint < kFirstLatin1 + kLatin1Count);
}

BakedFont BakeFont(const std::filesystem::path& file, float bakedSize) {
    FT_Library opened = nullptr;
    if (FT_Init_FreeType(&opened) != 0) throw BackendError("cannot start the font library");
    const Library library(opened);
    const Face face = OpenFace(library.get(), file, bakedSize);
    const FT_Fixed scale = face->size->metrics.y_scale;
    BakedFont baked;
    baked.ascent = Pixels(FT_MulFix(face->ascender, scale));
    baked.lineHeight = Pixels(FT_MulFix(face->height, scale));
    baked.glyphs.resize(256);

    // No letter is taller or wider than three lines of text; a font that says otherwise is damaged.
    const float maxSide = std::min(3.f * bakedSize, static_cast<float>(kAtlasSize / 2));
    std::vector<Bitmap> bitmaps(baked.glyphs.size());
    std::vector<stbrp_rect> rects;
    for (std::uint32_t codepoint = 0; codepoint < baked.glyphs.size(); ++codepoint) {
        if (!HeldByBakedFont(codepoint)) continue;
        RenderedGlyph glyph = Render(face.get(), codepoint, maxSide);
        baked.glyphs[codepoint] = glyph.metrics;
        bitmaps[codepoint] = std::move(glyph.bitmap);
        const Bitmap& b = bitmaps[codepoint];
        if (b.width > 0 && b.height > 0)
            rects.push_back({static_cast<int>(codepoint), b.width + kPadding, b.height + kPadding, 0, 0, 0});
    }

    std::vector<stbrp_node> nodes(kAtlasSize);
    stbrp_context packer;
    stbrp_init_target(&packer, kAtlasSize, kAtlasSize, nodes.data(), kAtlasSize);
    if (!rects.empty() && !stbrp_pack_rects(&packer, rects.data(), static_cast<int>(rects.size())))
        throw BackendError(file.string() + ": the glyphs do not fit the font atlas");

    baked.coverage.resize(std::size_t{kAtlasSize} * kAtlasSize);
    constexpr float texel = 1.f / kAtlasSize;
    for (const stbrp_rect& r : rects) {
        const Bitmap& b = bitmaps[static_cast<std::size_t>(r.id)];
        for (int row = 0; row < b.height; ++row)
            std::copy_n(b.coverage.begin() + row * b.width, b.width,
                        baked.coverage.begin() + (r.y + row) * kAtlasSize + r.x);
        baked.glyphs[static_cast<std::size_t>(r.id)].uv = {
            static_cast<float>(r.x) * texel, static_cast<float>(r.y) * texel,
            static_cast<float>(r.x + b.width) * texel, static_cast<float>(r.y + b.height) * texel};
    }
    return baked;
}

}  // namespace engine::gl
