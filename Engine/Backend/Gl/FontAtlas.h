// A TrueType font baked once (BakeFont) into a texture of glyphs, with the metrics that text layout
// needs. Sizes are in pixels at the baked size; layout scales them.
#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "Engine/Backend/Gl/BakedFont.h"
#include "Engine/Backend/Gl/Texture.h"

namespace engine::gl {

class FontAtlas {
public:
    // The font every label uses unless told otherwise.
    static constexpr const char* kDefaultFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

    // Reads and bakes the font; throws BackendError naming the file when it is missing or no font.
    explicit FontAtlas(const std::filesystem::path& file, float bakedSize = 64.f);
    ~FontAtlas();

    const Texture& texture() const { return *texture_; }
    float bakedSize() const { return bakedSize_; }
    float ascent() const { return ascent_; }
    // Baseline to baseline.
    float lineHeight() const { return lineHeight_; }
    // The glyph of a code point; '?' for one the atlas does not hold.
    const GlyphMetrics& Glyph(std::uint32_t codepoint) const;

private:
    float bakedSize_, ascent_ = 0.f, lineHeight_ = 0.f;
    std::vector<GlyphMetrics> glyphs_;  // indexed by code point, 0..255
    std::unique_ptr<Texture> texture_;
};

}  // namespace engine::gl
