// The scene's ray cast as the engine's other systems see it (tap selection, particle collisions).
// The physics system registers its implementation; with none registered every cast misses, so
// rendering and input work without physics.
#pragma once
#include <functional>
#include <optional>

#include "Engine/Query/Ray.h"

namespace engine {

class SceneObject;

// Every layer (bit i = layer i).
inline constexpr int kAllLayers = ~0;

struct RayHit {
    SceneObject* object = nullptr;  // the object that carries the hit collider
    glm::vec3 point{0.f};
    glm::vec3 normal{0.f};
    float distance = 0.f;
};

using RayCastFunction = std::function<std::optional<RayHit>(const Ray& ray, float maxDistance, int layerMask)>;

namespace RayQuery {
// Installs the ray cast and returns the one it replaces (an empty function uninstalls). It is a
// backend rather than state, so Runtime::Reset keeps it; a test that installs its own restores the
// previous one when it ends.
RayCastFunction Register(RayCastFunction cast);
bool IsRegistered();
// The nearest hit along the ray within maxDistance on the layers of the mask, or none.
std::optional<RayHit> Cast(const Ray& ray, float maxDistance, int layerMask = kAllLayers);
}  // namespace RayQuery

}  // namespace engine
