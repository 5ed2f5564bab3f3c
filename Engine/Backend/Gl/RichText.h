// Label markup: "<color=#RRGGBB>" or "<color=#RRGGBBAA>" ... "</color>" (nestable) and inline
// sprites "<sprite name=NAME>" (quotes optional). Anything else, unknown tags included, is text.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Color.h"

namespace engine::gl {

struct TextRun {
    std::string text;     // UTF-8; empty for a sprite run
    Color colour;
    std::string sprite;   // the inline sprite's name, or empty
};

std::vector<TextRun> ParseRichText(std::string_view markup, Color baseColour);

}  // namespace engine::gl
