/*
 * Turns runs of text and sprites into positioned quads. LayoutText first feeds each glyph and
 * sprite, with its advance in screen pixels, to a LineBreaker, which gathers words and closes them
 * into lines. Only when Finish has given the number of lines and their widths can the block be
 * aligned, so a second pass then walks the lines from the top down, moving a pen to the right.
 * Items and sprite quads point into the caller's runs, which must outlive them.
 */
#include "Engine/Backend/Gl/TextLayout.h"

#include <cstdint>

namespace engine::gl {
namespace {

// One thing that takes horizontal room: a glyph or an inline sprite.
struct Item {
    std::uint32_t codepoint = 0;  // 0 for a sprite
    const TextRun* run = nullptr;
    float advance = 0.f;
};

struct Line {
    std::vector<Item> items;
    float width = 0.f;
};

// Decodes UTF-8; a malformed byte stands for itself, so nothing is silently lost.
std::vector<std::uint32_t> Decode(const std::string& text) {
    std::vector<std::uint32_t> out;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The lead byte tells how many bytes follow, and the mask on the next line keeps its
        // payload bits. For C3 A9, one byte follows: C3 gives 3, and 3 << 6 joined with 29 (hex)
        // gives E9, the letter é.
        const int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
        std::uint32_t cp = extra == 0 ? lead : (lead & (0x3Fu >> extra));
        bool valid = i + static_cast<std::size_t>(extra) < text.size();
        for (int k = 1; valid && k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            valid = (next & 0xC0) == 0x80;
            cp = (cp << 6) | (next & 0x3Fu);
        }
        out.push_back(valid ? cp : lead);
        // After a malformed sequence only the lead byte is skipped, so the bytes behind it are
        // decoded afresh.
        i += valid ? static_cast<std::size_t>(extra) + 1 : 1;
    }
    return out;
}

float WidthOf(const std::vector<Item>& items) {
    float w = 0.f;
    for (const Item& i : items) w += i.advance;
    return w;
}

class LineBreaker {
public:
    // There is at least one line from the start, so lines_.back() is valid and an empty label
    // still yields one empty line.
    LineBreaker(float maxWidth, bool wrap) : maxWidth_(maxWidth), wrap_(wrap) { lines_.emplace_back(); }

    void Add(const Item& item) {
        if (item.codepoint == '\n') {
            EndWord();
            lines_.emplace_back();
        } else if (item.codepoint == ' ') {
            EndWord();
            lines_.back().items.push_back(item);
        } else {
            // Sprites have codepoint 0 and land here too, so a sprite touching a word wraps
            // together with it.
            word_.push_back(item);
        }
    }

    std::vector<Line> Finish() {
        // The last word has no space or newline after it to close it.
        EndWord();
        for (Line& l : lines_) {
            while (!l.items.empty() && l.items.back().codepoint == ' ') l.items.pop_back();
            // Measured after trailing spaces are dropped, so that they do not shift centred or
            // right-aligned lines.
            l.width = WidthOf(l.items);
        }
        return std::move(lines_);
    }

private:
    void EndWord() {
        const float lineWidth = WidthOf(lines_.back().items);
        // With a limit of 100, a line at 60 and a word of 50 make 110, so the word moves to a new
        // line. A word wider than the limit is not split: on an empty line it stays and sticks
        // out.
        if (wrap_ && !word_.empty() && lineWidth > 0.f && lineWidth + WidthOf(word_) > maxWidth_) {
            lines_.emplace_back();
        }
        Line& target = lines_.back();
        target.items.insert(target.items.end(), word_.begin(), word_.end());
        word_.clear();
    }

    float maxWidth_;
    bool wrap_;
    std::vector<Line> lines_;
    std::vector<Item> word_;
};

}  // namespace

std::vector<TextQuad> LayoutText(const FontAtlas& font, const std::vector<TextRun>& runs, const TextBox& box) {
    // Font metrics are in baked pixels; this factor turns them into pixels of the requested size.
    const float scale = box.fontSize / font.bakedSize();
    LineBreaker breaker(box.rect.size.x, box.wrap);
    for (const TextRun& run : runs) {
        if (run.kind == TextRun::Kind::Sprite) {
            breaker.Add({0, &run, box.fontSize});
            continue;
        }
        for (std::uint32_t cp : Decode(run.text))
            breaker.Add({cp, &run, cp == '\n' ? 0.f : font.Glyph(cp).advance * scale});
    }
    const std::vector<Line> lines = breaker.Finish();

    const float lineHeight = font.lineHeight() * scale;
    const float blockHeight = lineHeight * static_cast<float>(lines.size());
    float top = box.rect.max().y;
    // A box 100 high with a block of 40 starts 30 below its top. A block taller than the box makes
    // the difference negative, and the text sticks out equally above and below.
    if (box.verticalAlign == VerticalAlign::Middle) top -= (box.rect.size.y - blockHeight) / 2.f;
    if (box.verticalAlign == VerticalAlign::Bottom) top -= box.rect.size.y - blockHeight;

    std::vector<TextQuad> quads;
    float baseline = top - font.ascent() * scale;
    for (const Line& line : lines) {
        float pen = box.rect.min.x;
        if (box.align == TextAlign::Center) pen += (box.rect.size.x - line.width) / 2.f;
        if (box.align == TextAlign::Right) pen += box.rect.size.x - line.width;
        for (const Item& item : line.items) {
            if (item.codepoint == 0) {
                // Sprites sit on the baseline, dipping below it like the font's descenders.
                const float bottom = baseline - (lineHeight - font.ascent() * scale);
                if (item.run->sprite)
                    quads.push_back({{{pen, bottom}, {box.fontSize, box.fontSize}}, {0.f, 0.f, 1.f, 1.f},
                                     item.run->color, &item.run->sprite});
            } else if (item.codepoint != ' ') {
                const GlyphMetrics& g = font.Glyph(item.codepoint);
                const glm::vec2 min{pen + g.min.x * scale, baseline - g.max.y * scale};
                const glm::vec2 size = (g.max - g.min) * scale;
                // The second and fourth texture coordinates are swapped because a quad's v0
                // belongs to its bottom edge.
                quads.push_back({{min, size}, {g.uv.x, g.uv.w, g.uv.z, g.uv.y}, item.run->color, nullptr});
            }
            // Spaces and missing sprites draw nothing but still move the pen.
            pen += item.advance;
        }
        baseline -= lineHeight;
    }
    return quads;
}

}  // namespace engine::gl
