// Clamping points into rectangles, and grown or moved rectangles.
#pragma once
#include <glm/vec2.hpp>

#include "Engine/Core/Rect.h"

namespace Quarn::Base::RectExtensions {

// Per axis: below the minimum gives the minimum, else above the maximum gives the maximum (the minimum
// is tested first, which decides for rectangles of negative size).
inline glm::vec2 Clamp(const engine::Rect& rect, glm::vec2 position) {
    auto axis = [](float v, float min, float max) { return v < min ? min : (v > max ? max : v); };
    return {axis(position.x, rect.xMin(), rect.xMax()), axis(position.y, rect.yMin(), rect.yMax())};
}

// Grows by `amount` on every side; a negative amount shrinks.
inline engine::Rect Expand(const engine::Rect& rect, float amount) {
    return {rect.x - amount, rect.y - amount, rect.width + 2.f * amount, rect.height + 2.f * amount};
}

inline engine::Rect Translate(const engine::Rect& rect, glm::vec2 amount) {
    return {rect.x + amount.x, rect.y + amount.y, rect.width, rect.height};
}

}  // namespace Quarn::Base::RectExtensions
