#include "Engine/Navigation/Internal/PathEnd.h"

#include <glm/geometric.hpp>

#include "Engine/Navigation/Internal/DetourObjects.h"

namespace engine {
namespace {

constexpr int kMaxStraightPath = 64;

float PolylineLength(glm::vec3 from, const float* points, int count) {
    float length = 0.f;
    for (int i = 0; i < count; ++i) {
        const glm::vec3 p = FromDetour(points + 3 * i);
        length += glm::length(p - from);
        from = p;
    }
    return length;
}

}  // namespace

float DistanceToPathEnd(const dtCrowdAgent& ag, const dtNavMeshQuery& query, float enough) {
    const glm::vec3 from = FromDetour(ag.npos);
    const glm::vec3 end = FromDetour(ag.corridor.getTarget());
    if (ag.ncorners == 0) return glm::length(end - from);
    // The corners are the whole path when they reach its end, and a lower bound of it otherwise.
    const float corners = PolylineLength(from, ag.cornerVerts, ag.ncorners);
    if ((ag.cornerFlags[ag.ncorners - 1] & DT_STRAIGHTPATH_END) || corners >= enough) return corners;
    float points[kMaxStraightPath * 3];
    unsigned char flags[kMaxStraightPath];
    dtPolyRef polys[kMaxStraightPath];
    int count = 0;
    query.findStraightPath(ag.npos, ag.corridor.getTarget(), ag.corridor.getPath(), ag.corridor.getPathCount(), points,
                           flags, polys, &count, kMaxStraightPath);
    float length = PolylineLength(from, points, count);
    // A path with more corners than the buffer holds: the rest counts as a straight line.
    if (count > 0) length += glm::length(end - FromDetour(points + 3 * (count - 1)));
    return length;
}

}  // namespace engine
