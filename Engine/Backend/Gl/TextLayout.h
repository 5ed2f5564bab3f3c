// Places the runs of a label in its rectangle: lines broken at spaces (when wrapping) and at
// newlines, aligned horizontally and vertically. Inline sprites are squares of the font size; a
// sprite run whose sprite is missing keeps its room and draws nothing.
#pragma once
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "Engine/Backend/Gl/FontAtlas.h"
#include "Engine/UI/RichText.h"

namespace engine::gl {

// A rectangle of screen pixels, origin at the bottom left.
struct ScreenRect {
    glm::vec2 min{0.f}, size{0.f};
    glm::vec2 max() const { return min + size; }
};

enum class TextAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

struct TextBox {
    ScreenRect rect;
    float fontSize = 32.f;
    TextAlign align = TextAlign::Left;
    VerticalAlign verticalAlign = VerticalAlign::Top;
    bool wrap = true;
};

struct TextQuad {
    ScreenRect rect;
    glm::vec4 uv{0.f, 0.f, 1.f, 1.f};  // u0, v0 at the bottom left, u1, v1 at the top right
    Color colour;
    const Sprite* sprite = nullptr;  // null: a glyph of the atlas
};

std::vector<TextQuad> LayoutText(const FontAtlas& font, const std::vector<TextRun>& runs, const TextBox& box);

}  // namespace engine::gl
