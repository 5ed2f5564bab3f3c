// Finds the surface point nearest a position, searching only where the mesh lies. Detour walks
// every tile cell a query box covers (endless for a huge box) and turns positions into tile
// coordinates, which needs finite numbers; this keeps both in range. Internal to Engine/Navigation.
#pragma once
#include <DetourNavMeshQuery.h>
#include <glm/vec3.hpp>

namespace engine {

// The polygon nearest `point` within the box `point ± extents` and the point on it, or 0 when none
// lies in the box or `point` is not finite.
dtPolyRef FindNearestPoly(dtNavMeshQuery& query, const dtQueryFilter& filter, glm::vec3 point, glm::vec3 extents,
                          glm::vec3& nearest);

}  // namespace engine
