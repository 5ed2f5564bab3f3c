// An axis-aligned bounding box: a centre and extents, the extents being half the size.
#pragma once
#include <glm/vec3.hpp>

namespace engine {

struct Bounds {
    glm::vec3 center{0.f};
    glm::vec3 extents{0.f};

    glm::vec3 min() const { return center - extents; }
    glm::vec3 max() const { return center + extents; }
    glm::vec3 size() const { return extents * 2.f; }
    friend bool operator==(const Bounds&, const Bounds&) = default;
};

}  // namespace engine
