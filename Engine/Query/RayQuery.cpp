#include "Engine/Query/RayQuery.h"

#include <utility>

namespace engine {
namespace {
RayCastFunction& Registered() {
    static RayCastFunction cast;
    return cast;
}
}  // namespace

RayCastFunction RayQuery::Register(RayCastFunction cast) { return std::exchange(Registered(), std::move(cast)); }
bool RayQuery::IsRegistered() { return static_cast<bool>(Registered()); }

std::optional<RayHit> RayQuery::Cast(const Ray& ray, float maxDistance, int layerMask) {
    if (!Registered() || maxDistance <= 0.f) return std::nullopt;
    return Registered()(ray, maxDistance, layerMask);
}

}  // namespace engine
