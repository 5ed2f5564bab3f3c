// A half-line in world space: what cameras make from screen points and scene queries take.
#pragma once
#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

namespace engine {

struct Ray {
    glm::vec3 origin{0.f};
    glm::vec3 direction{0.f, 0.f, 1.f};  // length 1

    Ray() = default;
    Ray(glm::vec3 from, glm::vec3 towards) : origin(from), direction(glm::normalize(towards)) {}
    glm::vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace engine
