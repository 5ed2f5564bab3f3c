// A 2D rectangle {x, y, width, height}; x and y are its minimum corner.
#pragma once
#include <glm/vec2.hpp>

namespace engine {

struct Rect {
    float x = 0.f, y = 0.f, width = 0.f, height = 0.f;

    float xMin() const { return x; }
    float yMin() const { return y; }
    float xMax() const { return x + width; }
    float yMax() const { return y + height; }
    glm::vec2 position() const { return {x, y}; }
    glm::vec2 size() const { return {width, height}; }
    friend bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace engine
