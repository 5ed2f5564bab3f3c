/*
 * Clips the search box to the bounds of the mesh's tiles, runs Detour's polygon query over what is
 * left, and has a collector keep the best polygon of every batch the query hands it. Distances are
 * measured from the original point, not from the centre of the clipped box, so clipping changes
 * which cells are visited but not which polygon wins. A result of 0 means that nothing was found,
 * and the caller's output point is then left as it was.
 */
#include "Engine/Navigation/Internal/NearestPoly.h"

#include <cmath>
#include <limits>

#include <DetourCommon.h>
#include <glm/common.hpp>
#include <glm/geometric.hpp>

namespace engine {
namespace {

struct Bounds {
    glm::vec3 min{std::numeric_limits<float>::infinity()};
    glm::vec3 max{-std::numeric_limits<float>::infinity()};
};

// Tile slots without a header are empty and are skipped. With no tiles at all the bounds stay
// inverted, from +infinity to -infinity, so the box test in FindNearestPoly fails and the search
// ends there.
Bounds MeshBounds(const dtNavMesh& mesh) {
    Bounds bounds;
    for (int i = 0; i < mesh.getMaxTiles(); ++i) {
        const dtMeshHeader* header = mesh.getTile(i)->header;
        if (!header) continue;
        bounds.min = glm::min(bounds.min, glm::vec3(header->bmin[0], header->bmin[1], header->bmin[2]));
        bounds.max = glm::max(bounds.max, glm::vec3(header->bmax[0], header->bmax[1], header->bmax[2]));
    }
    return bounds;
}

// Keeps the polygon nearest `point`, measured as Detour's own nearest-polygon search does: over a
// polygon only the height above its step height counts.
class NearestCollector final : public dtPolyQuery {
public:
    NearestCollector(const dtNavMeshQuery& query, glm::vec3 point) : query_(query), point_(point) {}

    void process(const dtMeshTile* tile, dtPoly**, dtPolyRef* refs, int count) override {
        for (int i = 0; i < count; ++i) {
            float closest[3];
            bool overPoly = false;
            query_.closestPointOnPoly(refs[i], &point_.x, closest, &overPoly);
            const glm::vec3 diff = point_ - glm::vec3(closest[0], closest[1], closest[2]);
            float distance = glm::dot(diff, diff);
            if (overPoly) {
                // With a climb of 0.2, a point 0.5 above the polygon scores 0.3 squared, 0.09,
                // while one 0.1 above it scores 0, the same as a point lying on it.
                const float above = std::abs(diff.y) - tile->header->walkableClimb;
                distance = above > 0.f ? above * above : 0.f;
            }
            // Strictly less, so of two equal scores the polygon visited first stays.
            if (distance < bestDistance_) {
                bestDistance_ = distance;
                best = refs[i];
                nearest = glm::vec3(closest[0], closest[1], closest[2]);
            }
        }
    }

    dtPolyRef best = 0;
    glm::vec3 nearest{0.f};

private:
    const dtNavMeshQuery& query_;
    glm::vec3 point_;
    float bestDistance_ = std::numeric_limits<float>::max();
};

bool IsFinite(glm::vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

}  // namespace

dtPolyRef FindNearestPoly(dtNavMeshQuery& query, const dtQueryFilter& filter, glm::vec3 point, glm::vec3 extents,
                          glm::vec3& nearest) {
    if (!IsFinite(point)) return 0;
    // Polygons lie within their tiles' bounds, so the box may shrink to them without losing any.
    const Bounds mesh = MeshBounds(*query.getAttachedNavMesh());
    const glm::vec3 low = glm::max(point - extents, mesh.min);
    const glm::vec3 high = glm::min(point + extents, mesh.max);
    if (!(low.x <= high.x && low.y <= high.y && low.z <= high.z)) return 0;  // also a NaN extent
    const glm::vec3 centre = (low + high) * 0.5f;
    const glm::vec3 half = (high - low) * 0.5f;
    NearestCollector collector(query, point);
    if (dtStatusFailed(query.queryPolygons(&centre.x, &half.x, &filter, &collector)) || !collector.best) return 0;
    nearest = collector.nearest;
    return collector.best;
}

}  // namespace engine
