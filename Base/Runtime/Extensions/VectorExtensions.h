// Vectors with one component replaced, and the moves between the ground plane (x, z) and 2D.
#pragma once
#include <cmath>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace Quarn::Base::VectorExtensions {

inline glm::vec2 WithX(glm::vec2 v, float value) { return {value, v.y}; }
inline glm::vec2 WithY(glm::vec2 v, float value) { return {v.x, value}; }
inline glm::vec3 WithX(glm::vec3 v, float value) { return {value, v.y, v.z}; }
inline glm::vec3 WithY(glm::vec3 v, float value) { return {v.x, value, v.z}; }
inline glm::vec3 WithZ(glm::vec3 v, float value) { return {v.x, v.y, value}; }

// (v.x, v.z)
inline glm::vec2 Vector2XZ(glm::vec3 v) { return {v.x, v.z}; }
// (v.x, y, v.y): the 2D vector's second component goes to z.
inline glm::vec3 Vector3XZ(glm::vec2 v, float y) { return {v.x, y, v.y}; }
// The length of (v.x, v.y); z is ignored.
inline float MagnitudeXY(glm::vec3 v) { return std::sqrt(v.x * v.x + v.y * v.y); }

}  // namespace Quarn::Base::VectorExtensions
