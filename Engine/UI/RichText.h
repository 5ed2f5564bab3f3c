// Rich text: plain text with colour tags and inline sprite tags, parsed into runs to draw.
//   <color=#RRGGBB> or <color=#RRGGBBAA> or <color=red> ... </color>   (tags nest)
//   <sprite name=gold> or <sprite name="gold">                       (a sprite of the label's sheet)
// Anything else between angle brackets is drawn as it stands.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Color.h"
#include "Engine/Render/SpriteSheet.h"

namespace engine {

struct TextRun {
    enum class Kind { Text, Sprite };
    Kind kind = Kind::Text;
    std::string text;          // Text: the characters; Sprite: the sprite's name
    Color color = Color::White();
    Sprite sprite;             // Sprite: empty when the sheet has no such sprite
};

namespace RichText {
// Runs in text order; neighbouring text of one colour is one run. Sprites come from `sheet` (may be null).
std::vector<TextRun> Parse(std::string_view text, Color baseColor, const SpriteSheet* sheet);
// The characters that would be drawn, without tags or sprites.
std::string StripTags(std::string_view text);
}  // namespace RichText

}  // namespace engine
