// A TrueType font read by FreeType and its glyphs (printable ASCII and Latin-1) rendered and packed
// into one square of coverage, with the metrics that text layout needs: everything of a font atlas but
// the texture, so it runs without a GPU. FreeType is made to take untrusted files: a damaged glyph is
// drawn as nothing.
#pragma once
#include <cstdint>
#include <filesystem>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

namespace engine::gl {

struct GlyphMetrics {
    glm::vec2 min{0.f}, max{0.f};  // the glyph's box from the pen on the baseline, y down
    glm::vec4 uv{0.f};             // u0, v0 (top), u1, v1 (bottom) in the atlas
    float advance = 0.f;
};

struct BakedFont {
    static constexpr int kAtlasSize = 1024;

    float ascent = 0.f;
    float lineHeight = 0.f;              // baseline to baseline
    std::vector<GlyphMetrics> glyphs;    // indexed by code point, 0..255
    std::vector<unsigned char> coverage; // kAtlasSize rows of kAtlasSize texels, as the uv above address them
};

// True for the code points a baked font holds.
bool HeldByBakedFont(std::uint32_t codepoint);

// Reads and bakes the font at `bakedSize` pixels; throws BackendError naming the file when it is
// missing or no font.
BakedFont BakeFont(const std::filesystem::path& file, float bakedSize);

}  // namespace engine::gl
