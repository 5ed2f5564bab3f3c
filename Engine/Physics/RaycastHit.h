// What a ray cast or a sweep hit: the collider, the point and normal in world space, the distance.
#pragma once
#include <glm/vec3.hpp>

namespace engine {

class Collider;
class Rigidbody;
class SceneObject;
class Transform;

struct RaycastHit {
    Collider* collider = nullptr;
    glm::vec3 point{0.f};
    glm::vec3 normal{0.f};
    float distance = 0.f;

    SceneObject* gameObject() const;
    Transform* transform() const;
    Rigidbody* rigidbody() const;
};

// Whether queries report trigger colliders: the global setting, never, or always.
enum class QueryTriggerInteraction { UseGlobal = 0, Ignore = 1, Collide = 2 };

}  // namespace engine
