/*
 * Answers the engine's ray casts through one replaceable function: Cast calls the installed one,
 * or the physics raycast when the slot is empty, and both give the same RayHit.
 */
#include "Engine/Query/RayQuery.h"

#include <utility>

#include "Engine/Physics/Physics.h"

namespace engine {
namespace {
RayCastFunction& Installed() {
    static RayCastFunction cast;
    return cast;
}

std::optional<RayHit> PhysicsRayCast(const Ray& ray, float maxDistance, LayerMask layerMask) {
    RaycastHit hit;
    if (!Physics::Raycast(ray.origin, ray.direction, hit, maxDistance, layerMask)) return std::nullopt;
    return RayHit{hit.gameObject(), hit.point, hit.normal, hit.distance};
}
}  // namespace

RayCastFunction RayQuery::Register(RayCastFunction cast) { return std::exchange(Installed(), std::move(cast)); }

std::optional<RayHit> RayQuery::Cast(const Ray& ray, float maxDistance, LayerMask layerMask) {
    // A range of zero or less is a miss before either cast is asked.
    if (maxDistance <= 0.f) return std::nullopt;
    return Installed() ? Installed()(ray, maxDistance, layerMask) : PhysicsRayCast(ray, maxDistance, layerMask);
}

}  // namespace engine
