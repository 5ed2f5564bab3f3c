#include "Engine/Backend/Gl/FontAtlas.h"

#include <fstream>
#include <iterator>

#include <stb_rect_pack.h>
#include <stb_truetype.h>

#include "Engine/Backend/Backend.h"

namespace engine::gl {
namespace {

constexpr int kAtlasSize = 1024;
constexpr int kFirstAscii = 32, kAsciiCount = 95, kFirstLatin1 = 160, kLatin1Count = 96;

std::vector<unsigned char> ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw BackendError(file.string() + ": cannot read the font file");
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// stb_truetype trusts the file it reads: check first that the font's table directory and the
// tables it lists lie inside it, so that a truncated or foreign file is an error, not a wild read.
bool TablesInside(const std::vector<unsigned char>& ttf, int offset) {
    const auto u16 = [&](std::size_t at) { return std::size_t{ttf[at]} << 8 | ttf[at + 1]; };
    const auto u32 = [&](std::size_t at) { return u16(at) << 16 | u16(at + 2); };
    constexpr std::size_t kDirectory = 12, kRecord = 16;
    if (offset < 0 || ttf.size() < static_cast<std::size_t>(offset) + kDirectory) return false;
    const std::size_t start = static_cast<std::size_t>(offset), tables = u16(start + 4);
    if (ttf.size() < start + kDirectory + kRecord * tables) return false;
    for (std::size_t i = 0; i < tables; ++i) {
        const std::size_t record = start + kDirectory + kRecord * i;
        if (u32(record + 8) + u32(record + 12) > ttf.size()) return false;
    }
    return true;
}

}  // namespace

FontAtlas::FontAtlas(const std::filesystem::path& file, float bakedSize) : bakedSize_(bakedSize), glyphs_(256) {
    const std::vector<unsigned char> ttf = ReadFile(file);
    // Finding the first font of a collection reads the first 16 bytes.
    const int offset = ttf.size() < 16 ? -1 : stbtt_GetFontOffsetForIndex(ttf.data(), 0);
    stbtt_fontinfo info;
    if (!TablesInside(ttf, offset) || !stbtt_InitFont(&info, ttf.data(), offset))
        throw BackendError(file.string() + ": not a TrueType font");
    int ascent = 0, descent = 0, lineGap = 0;
    stbtt_GetFontVMetrics(&info, &ascent, &descent, &lineGap);
    const float scale = stbtt_ScaleForPixelHeight(&info, bakedSize);
    ascent_ = static_cast<float>(ascent) * scale;
    lineHeight_ = static_cast<float>(ascent - descent + lineGap) * scale;

    std::vector<unsigned char> coverage(kAtlasSize * kAtlasSize);
    std::vector<stbtt_packedchar> ascii(kAsciiCount), latin1(kLatin1Count);
    stbtt_pack_range ranges[2] = {{bakedSize, kFirstAscii, nullptr, kAsciiCount, ascii.data(), 0, 0},
                                  {bakedSize, kFirstLatin1, nullptr, kLatin1Count, latin1.data(), 0, 0}};
    stbtt_pack_context pack;
    if (!stbtt_PackBegin(&pack, coverage.data(), kAtlasSize, kAtlasSize, 0, 1, nullptr))
        throw BackendError(file.string() + ": cannot start baking the font");
    const int packed = stbtt_PackFontRanges(&pack, ttf.data(), 0, ranges, 2);
    stbtt_PackEnd(&pack);
    if (!packed) throw BackendError(file.string() + ": the glyphs do not fit the font atlas");

    const auto store = [this](int first, const std::vector<stbtt_packedchar>& chars) {
        constexpr float texel = 1.f / kAtlasSize;
        for (std::size_t i = 0; i < chars.size(); ++i) {
            const stbtt_packedchar& c = chars[i];
            glyphs_[static_cast<std::size_t>(first) + i] = {{c.xoff, c.yoff}, {c.xoff2, c.yoff2},
                {c.x0 * texel, c.y0 * texel, c.x1 * texel, c.y1 * texel}, c.xadvance};
        }
    };
    store(kFirstAscii, ascii);
    store(kFirstLatin1, latin1);

    // White glyphs whose alpha is the coverage, so one textured-quad shader draws text and sprites.
    std::vector<std::uint8_t> rgba(coverage.size() * 4, 255);
    for (std::size_t i = 0; i < coverage.size(); ++i) rgba[i * 4 + 3] = coverage[i];
    texture_ = std::make_unique<Texture>(kAtlasSize, kAtlasSize, rgba);
}

FontAtlas::~FontAtlas() = default;

const GlyphMetrics& FontAtlas::Glyph(std::uint32_t codepoint) const {
    const bool held = (codepoint >= kFirstAscii && codepoint < kFirstAscii + kAsciiCount) ||
                      (codepoint >= kFirstLatin1 && codepoint < kFirstLatin1 + kLatin1Count);
    return glyphs_[held ? codepoint : static_cast<std::uint32_t>('?')];
}

}  // namespace engine::gl
