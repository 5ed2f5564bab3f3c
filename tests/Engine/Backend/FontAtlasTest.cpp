// Fonts baked into the atlas: DejaVu's glyphs stand on the baseline at the baked size; a file that is
// no whole font is an error naming it; a damaged glyph draws nothing, and nothing crashes.
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

#include "Engine/Backend/Backend.h"
#include "Engine/Backend/Gl/TextLayout.h"
#include "tests/Engine/Backend/OffscreenTest.h"

namespace {

namespace fs = std::filesystem;
using engine::gl::FontAtlas;

std::string DefaultFontBytes() {
    std::ifstream in(FontAtlas::kDefaultFont, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A font file's bytes, edited in place: its big-endian numbers and its tables by tag.
class FontBytes {
public:
    explicit FontBytes(std::string bytes) : bytes_(std::move(bytes)) {}
    const std::string& bytes() const { return bytes_; }

    std::size_t U16(std::size_t at) const {
        return std::size_t{static_cast<unsigned char>(bytes_.at(at))} << 8 | static_cast<unsigned char>(bytes_.at(at + 1));
    }
    std::size_t U32(std::size_t at) const { return U16(at) << 16 | U16(at + 2); }
    void Put16(std::size_t at, std::size_t value) {
        bytes_.at(at) = static_cast<char>(value >> 8 & 0xFF);
        bytes_.at(at + 1) = static_cast<char>(value & 0xFF);
    }
    // Where the table starts.
    std::size_t Table(const std::string& tag) const { return U32(Record(tag) + 8); }
    std::size_t TableLength(const std::string& tag) const { return U32(Record(tag) + 12); }

private:
    std::size_t Record(const std::string& tag) const {
        for (std::size_t i = 0, tables = U16(4); i < tables; ++i)
            if (bytes_.compare(12 + 16 * i, 4, tag) == 0) return 12 + 16 * i;
        throw std::runtime_error("the font has no " + tag + " table");
    }

    std::string bytes_;
};

// Every outline glyph rewritten as a composite whose one part is the glyph itself.
std::string GlyphsMadeOfThemselves() {
    FontBytes font(DefaultFontBytes());
    const bool longOffsets = font.U16(font.Table("head") + 50) == 1;
    const std::size_t loca = font.Table("loca"), glyf = font.Table("glyf"), glyphs = font.U16(font.Table("maxp") + 4);
    const auto offset = [&](std::size_t g) { return longOffsets ? font.U32(loca + 4 * g) : 2 * font.U16(loca + 2 * g); };
    constexpr std::size_t kCompositeOfOnePart = 16;
    for (std::size_t g = 0; g < glyphs; ++g) {
        if (offset(g + 1) < offset(g) + kCompositeOfOnePart) continue;
        const std::size_t at = glyf + offset(g);
        font.Put16(at, 0xFFFF);       // -1 contours: a composite
        font.Put16(at + 10, 0x0002);  // the last part, placed by two byte-sized offsets
        font.Put16(at + 12, g);       // the part: this very glyph
        font.Put16(at + 14, 0);       // offsets 0, 0
    }
    return font.bytes();
}

// A line four font units high, so that a capital letter is hundreds of lines tall at the baked size.
std::string GlyphsFarTallerThanTheLine() {
    FontBytes font(DefaultFontBytes());
    const std::size_t hhea = font.Table("hhea");
    font.Put16(hhea + 4, 4);  // ascender
    font.Put16(hhea + 6, 0);  // descender
    font.Put16(hhea + 8, 0);  // line gap
    return font.bytes();
}

// Every glyph's place in the glyph table beyond that table's end.
std::string GlyphsPastTheEndOfTheirTable() {
    FontBytes font(DefaultFontBytes());
    const std::size_t loca = font.Table("loca");
    for (std::size_t at = loca; at + 2 <= loca + font.TableLength("loca"); at += 2) font.Put16(at, 0xFFFF);
    return font.bytes();
}

class FontAtlasTest : public testing_support::OffscreenTest {
protected:
    void TearDown() override {
        fs::remove(file_);
        OffscreenTest::TearDown();
    }
    const fs::path& Write(const std::string& bytes) {
        std::ofstream(file_, std::ios::binary) << bytes;
        return file_;
    }
    // The error's text when the file is read as a font; empty when it is one.
    static std::string ErrorOf(const fs::path& file) {
        try {
            FontAtlas atlas(file);
        } catch (const engine::BackendError& e) {
            return e.what();
        }
        return "";
    }
    static bool DrawsNothing(const FontAtlas& atlas, const std::string& text) {
        engine::TextRun run;
        run.text = text;
        for (const engine::gl::TextQuad& q : engine::gl::LayoutText(atlas, {run}, {{{0.f, 0.f}, {400.f, 100.f}}}))
            if (q.rect.size.x > 0.f && q.rect.size.y > 0.f) return false;
        return true;
    }

    const fs::path file_ = fs::temp_directory_path() / ("kolvane-font-test-" + std::to_string(::getpid()) + ".ttf");
};

TEST_F(FontAtlasTest, DejaVuGlyphsStandOnTheBaselineAtTheBakedSize) {
    const FontAtlas atlas(FontAtlas::kDefaultFont, 64.f);
    EXPECT_NEAR(atlas.lineHeight(), 64.f, 0.5f);  // DejaVu has no line gap: a line is its full height
    EXPECT_NEAR(atlas.ascent(), 64.f * 1901.f / 2384.f, 0.5f);
    const auto& a = atlas.Glyph('A');
    const auto& g = atlas.Glyph('g');
    EXPECT_NEAR(a.max.y, 0.f, 1.f);
    EXPECT_LT(a.min.y, -0.8f * atlas.ascent());
    EXPECT_GT(g.max.y, 8.f);  // the descender
    EXPECT_GT(atlas.Glyph('W').advance, atlas.Glyph('i').advance);
    // The atlas holds the glyph at its own size, one texel a pixel.
    EXPECT_FLOAT_EQ((a.uv.z - a.uv.x) * 1024.f, a.max.x - a.min.x);
    EXPECT_FLOAT_EQ((a.uv.w - a.uv.y) * 1024.f, a.max.y - a.min.y);
    EXPECT_EQ(&atlas.Glyph(0x4E00), &atlas.Glyph('?'));
    EXPECT_FALSE(DrawsNothing(atlas, "A"));
}

TEST_F(FontAtlasTest, AFileThatIsNoWholeFontIsAnErrorNamingTheFile) {
    const std::string font = DefaultFontBytes();
    ASSERT_GT(font.size(), 1000u);
    const std::size_t glyphTable = FontBytes(font).Table("glyf");
    const std::string contents[] = {"",
                                    "true",
                                    std::string(40, '\xff'),
                                    font.substr(0, 12),
                                    font.substr(0, 1000),
                                    font.substr(0, glyphTable + 100),
                                    font.substr(0, font.size() / 2)};
    for (const std::string& bytes : contents) {
        SCOPED_TRACE(bytes.size());
        const std::string error = ErrorOf(Write(bytes));
        EXPECT_NE(error.find(file_.string() + ": not a TrueType font"), std::string::npos) << error;
    }
    fs::remove(file_);
    EXPECT_NE(ErrorOf(file_).find(file_.string() + ": cannot read the font file"), std::string::npos);
}

TEST_F(FontAtlasTest, DamagedGlyphsDrawNothing) {
    const std::pair<const char*, std::string (*)()> fonts[] = {
        {"glyphs made of themselves", GlyphsMadeOfThemselves},
        {"glyphs far taller than the line", GlyphsFarTallerThanTheLine},
        {"glyphs past the end of the glyph table", GlyphsPastTheEndOfTheirTable},
    };
    for (const auto& [damage, bytes] : fonts) {
        SCOPED_TRACE(damage);
        const FontAtlas atlas(Write(bytes()));
        EXPECT_TRUE(DrawsNothing(atlas, "Hello ?"));
    }
}

}  // namespace
