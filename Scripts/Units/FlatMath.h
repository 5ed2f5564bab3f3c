// Distances and directions in the ground plane, as the fight measures them: both points' heights
// are taken as 0.
#pragma once
#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

namespace Quarn::Kolvane::FlatMath {

inline glm::vec3 Flat(glm::vec3 v) { return {v.x, 0.f, v.z}; }

inline float FlatDistance(glm::vec3 a, glm::vec3 b) { return glm::length(Flat(b - a)); }

// The unit vector along `v`, or zero when `v` is not longer than 0.00001.
inline glm::vec3 NormalizedOrZero(glm::vec3 v) {
    const float length = glm::length(v);
    return length > 0.00001f ? v / length : glm::vec3(0.f);
}

// The flat unit direction from `from` to `to`, or zero when they stand on one spot.
inline glm::vec3 FlatDirection(glm::vec3 from, glm::vec3 to) { return NormalizedOrZero(Flat(to - from)); }

}  // namespace Quarn::Kolvane::FlatMath
