// A position and a rotation carried by value; read from a transform in world space (by default) or
// relative to its parent. A default one is all zeros, rotation included.
#pragma once
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "Engine/Assets/FieldList.h"
#include "Engine/Core/Transform.h"

namespace Quarn::Base {

struct PositionAndRotation {
    PositionAndRotation() = default;
    PositionAndRotation(glm::vec3 position, const glm::quat& rotation) : position(position), rotation(rotation) {}
    explicit PositionAndRotation(const engine::Transform& transform, engine::Space space = engine::Space::World)
        : position(space == engine::Space::World ? transform.position() : transform.localPosition()),
          rotation(space == engine::Space::World ? transform.rotation() : transform.localRotation()) {}

    glm::vec3 position{0.f};
    glm::quat rotation{0.f, 0.f, 0.f, 0.f};

    friend bool operator==(const PositionAndRotation&, const PositionAndRotation&) = default;

    static void Fields(engine::FieldList<PositionAndRotation>& f);
};

}  // namespace Quarn::Base
