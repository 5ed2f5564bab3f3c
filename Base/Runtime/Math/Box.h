// An oriented box: the points center + rotation * p with |p| within halfExtents on every axis.
#pragma once
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace Quarn::Base::Runtime::Math {

struct Box {
    Box(glm::vec3 center, glm::vec3 halfExtents, const glm::quat& orientation)
        : halfExtents(halfExtents), center(center), rotation(orientation) {}
    Box(glm::vec3 center, glm::vec3 halfExtents) : Box(center, halfExtents, glm::quat(1.f, 0.f, 0.f, 0.f)) {}

    glm::vec3 halfExtents;
    glm::vec3 center;
    glm::quat rotation;
};

}  // namespace Quarn::Base::Runtime::Math
