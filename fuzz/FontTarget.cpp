// The input as a font file, baked as a label's font is (without the texture): either a font whose
// metrics are finite and whose every glyph lies inside the atlas, or a BackendError naming the file.
#include <cmath>

#include "Engine/Backend/Backend.h"
#include "Engine/Backend/Gl/BakedFont.h"
#include "fuzz/FuzzTarget.h"
#include "fuzz/ScratchFiles.h"

namespace fuzzing {
namespace {

bool InsideTheAtlas(const engine::gl::GlyphMetrics& g) {
    const auto within = [](float low, float high) { return 0.f <= low && low <= high && high <= 1.f; };
    return within(g.uv.x, g.uv.z) && within(g.uv.y, g.uv.w) && g.min.x <= g.max.x && g.min.y <= g.max.y &&
           std::isfinite(g.advance);
}

}  // namespace

void RunFont(Input input) {
    // Smaller than a label's font, so that a run takes less time; the reading is the same.
    constexpr float kBakedSize = 24.f;
    engine::gl::BakedFont font;
    try {
        font = engine::gl::BakeFont(WriteScratchFile("font.ttf", input), kBakedSize);
    } catch (const engine::BackendError&) {
        return;
    }
    if (!std::isfinite(font.ascent) || !std::isfinite(font.lineHeight)) Fault("a font's metrics are not finite");
    for (const engine::gl::GlyphMetrics& glyph : font.glyphs)
        if (!InsideTheAtlas(glyph)) Fault("a glyph's box is inverted or lies outside the atlas");
}

}  // namespace fuzzing
