// The surface of a collider as world-space triangles, for tools that bake from collision geometry
// (the navigation surface).
#pragma once
#include <vector>

#include <glm/vec3.hpp>

namespace engine {

class Collider;

// Appends the collider's hull at its current pose: three points per triangle, wound so that their
// normal (b - a) x (c - a) points out of the shape. A shape whose size is not finite adds nothing.
void AppendColliderTriangles(const Collider& collider, std::vector<glm::vec3>& triangles);

}  // namespace engine
