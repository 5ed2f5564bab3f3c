// The scene's ray cast as the engine's other systems see it (tap selection, particle collisions):
// the physics ray cast, unless a test has installed its own in its place.
#pragma once
#include <functional>
#include <optional>

#include "Engine/Core/LayerMask.h"
#include "Engine/Physics/Layers.h"
#include "Engine/Query/Ray.h"

namespace engine {

class SceneObject;

struct RayHit {
    SceneObject* object = nullptr;  // the object that carries the hit collider
    glm::vec3 point{0.f};
    glm::vec3 normal{0.f};
    float distance = 0.f;
};

using RayCastFunction = std::function<std::optional<RayHit>(const Ray& ray, float maxDistance, LayerMask layerMask)>;

namespace RayQuery {
// Installs a ray cast in place of the physics one and returns the one it replaces (an empty
// function: the physics ray cast). A test that installs its own restores the previous one.
RayCastFunction Register(RayCastFunction cast);
// The nearest hit along the ray within maxDistance on the layers of the mask, or none.
std::optional<RayHit> Cast(const Ray& ray, float maxDistance, LayerMask layerMask = Layers::kDefaultRaycast);
}  // namespace RayQuery

}  // namespace engine
