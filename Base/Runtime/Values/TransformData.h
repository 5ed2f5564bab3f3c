// Position, rotation and scale applied to an object, carried by value. A default one is all zeros,
// rotation (all four components) and scale included.
#pragma once
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "Engine/Assets/FieldList.h"

namespace Quarn::Base {

struct TransformData {
    TransformData() = default;
    TransformData(glm::vec3 position, const glm::quat& rotation, glm::vec3 scale)
        : Position(position), Rotation(rotation), Scale(scale) {}

    glm::vec3 Position{0.f};
    glm::quat Rotation{0.f, 0.f, 0.f, 0.f};
    glm::vec3 Scale{0.f};

    friend bool operator==(const TransformData&, const TransformData&) = default;

    static void Fields(engine::FieldList<TransformData>& f);
};

}  // namespace Quarn::Base
