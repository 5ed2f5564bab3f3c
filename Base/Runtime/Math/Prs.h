// Position, rotation and scale read from a transform: world (lossy scale) or local.
#pragma once
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "Engine/Core/Transform.h"

namespace Quarn::Base::Runtime::Math {

// A snapshot held by value: moving the transform later doesn't change it, and changing it doesn't
// move the transform.
struct Prs {
    Prs(glm::vec3 position, const glm::quat& rotation, glm::vec3 scale)
        : position(position), rotation(rotation), scale(scale) {}
    // One space decides all three parts, so world and local values are never mixed.
    explicit Prs(const engine::Transform& transform, engine::Space space = engine::Space::World)
        : position(space == engine::Space::World ? transform.position() : transform.localPosition()),
          rotation(space == engine::Space::World ? transform.rotation() : transform.localRotation()),
          scale(space == engine::Space::World ? transform.lossyScale() : transform.localScale()) {}

    // These are in the space chosen at construction, which isn't stored, so the caller has to keep
    // track of it.
    glm::vec3 position;
    glm::quat rotation;
    glm::vec3 scale;
};

}  // namespace Quarn::Base::Runtime::Math
