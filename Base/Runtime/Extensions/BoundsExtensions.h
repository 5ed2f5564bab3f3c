// An axis-aligned box seen from above (x, z) or from the front (x, y) as a rectangle.
#pragma once
#include "Engine/Core/Bounds.h"
#include "Engine/Core/Rect.h"

namespace Quarn::Base::BoundsExtensions {

// Width and height are max - min in single precision, not twice the extents.
inline engine::Rect RectXZ(const engine::Bounds& bounds) {
    const glm::vec3 min = bounds.min(), max = bounds.max();
    return {min.x, min.z, max.x - min.x, max.z - min.z};
}

inline engine::Rect RectXY(const engine::Bounds& bounds) {
    const glm::vec3 min = bounds.min(), max = bounds.max();
    return {min.x, min.y, max.x - min.x, max.y - min.y};
}

}  // namespace Quarn::Base::BoundsExtensions
