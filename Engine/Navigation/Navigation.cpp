#include "Engine/Navigation/Navigation.h"

#include <glm/geometric.hpp>

#include "Engine/Navigation/NavigationSurface.h"
#include "Engine/Navigation/NavigationSystem.h"

namespace engine {

bool Navigation::SamplePosition(glm::vec3 source, NavMeshHit& hit, float maxDistance) {
    hit = NavMeshHit{};
    for (const NavigationSurface* surface : NavigationSystem::Get().surfaces()) {
        glm::vec3 point;
        if (!surface->SamplePosition(source, maxDistance, point)) continue;
        const float distance = glm::length(point - source);
        if (!hit.hit || distance < hit.distance) hit = {point, distance, true};
    }
    return hit.hit;
}

}  // namespace engine
