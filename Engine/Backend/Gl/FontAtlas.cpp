#include "Engine/Backend/Gl/FontAtlas.h"

namespace engine::gl {

FontAtlas::FontAtlas(const std::filesystem::path& file, float bakedSize) : bakedSize_(bakedSize) {
    BakedFont baked = BakeFont(file, bakedSize);
    ascent_ = baked.ascent;
    lineHeight_ = baked.lineHeight;
    glyphs_ = std::move(baked.glyphs);
    // White glyphs whose alpha is the coverage, so one textured-quad shader draws text and sprites.
    std::vector<std::uint8_t> rgba(baked.coverage.size() * 4, 255);
    for (std::size_t i = 0; i < baked.coverage.size(); ++i) rgba[i * 4 + 3] = baked.coverage[i];
    texture_ = std::make_unique<Texture>(BakedFont::kAtlasSize, BakedFont::kAtlasSize, rgba);
}

FontAtlas::~FontAtlas() = default;

const GlyphMetrics& FontAtlas::Glyph(std::uint32_t codepoint) const {
    return glyphs_[HeldByBakedFont(codepoint) ? codepoint : static_cast<std::uint32_t>('?')];
}

}  // namespace engine::gl
