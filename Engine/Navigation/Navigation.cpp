/*
 * Asks each surface in the enabled list for its nearest point and keeps the closest answer.
 */
#include "Engine/Navigation/Navigation.h"

#include <glm/geometric.hpp>

#include "Engine/Core/EnabledList.h"
#include "Engine/Navigation/NavigationSurface.h"

namespace engine {

bool Navigation::SamplePosition(glm::vec3 source, NavMeshHit& hit, float maxDistance) {
    hit = NavMeshHit{};
    EnabledList<NavigationSurface>::ForEach([&](const NavigationSurface& surface) {
        glm::vec3 point;
        if (!surface.SamplePosition(source, maxDistance, point)) return;
        const float distance = glm::length(point - source);
        // The first hit is taken whatever its distance; on a tie the surface visited first stays.
        if (!hit.hit || distance < hit.distance) hit = {point, distance, true};
    });
    return hit.hit;
}

}  // namespace engine
