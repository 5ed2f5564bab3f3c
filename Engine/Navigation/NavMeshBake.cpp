/*
 * Turns two triangle soups into a Detour mesh: the input is checked, the triangles become voxel
 * spans in a height field, the spans become regions, contours, polygons and a height detail mesh,
 * and Detour packs these into a single tile. Each stage reads what earlier ones built, so the
 * order is fixed. A failed Recast stage returns at once through Fail, and the smart pointers free
 * whatever was built so far. Walkability travels as an area id per triangle, then per span and
 * polygon, and ends as a polygon flag.
 */
#include "Engine/Navigation/NavMeshBake.h"

#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "Engine/Navigation/Internal/DetourObjects.h"

namespace engine {
namespace {

// Detour's default query filter accepts a polygon only if it has at least one flag set, so a
// polygon with flags 0 is never found or crossed.
constexpr unsigned short kWalkableFlag = 1;
constexpr int kVertsPerPoly = 6;

using Heightfield = std::unique_ptr<rcHeightfield, FreeWith<rcHeightfield, rcFreeHeightField>>;
using Compact = std::unique_ptr<rcCompactHeightfield, FreeWith<rcCompactHeightfield, rcFreeCompactHeightfield>>;
using Contours = std::unique_ptr<rcContourSet, FreeWith<rcContourSet, rcFreeContourSet>>;
using PolyMesh = std::unique_ptr<rcPolyMesh, FreeWith<rcPolyMesh, rcFreePolyMesh>>;
using DetailMesh = std::unique_ptr<rcPolyMeshDetail, FreeWith<rcPolyMeshDetail, rcFreePolyMeshDetail>>;

// Recast takes indexed triangles; ours are soups, so every point gets its own index.
struct Indexed {
    std::vector<float> vertices;
    std::vector<int> triangles;
    explicit Indexed(const std::vector<glm::vec3>& soup) {
        vertices.reserve(soup.size() * 3);
        for (glm::vec3 p : soup) vertices.insert(vertices.end(), {p.x, p.y, p.z});
        triangles.resize(soup.size());
        // Point i is simply vertex i, so triangle t uses vertices 3t, 3t + 1 and 3t + 2.
        for (std::size_t i = 0; i < soup.size(); ++i) triangles[i] = static_cast<int>(i);
    }
    int vertexCount() const { return static_cast<int>(vertices.size() / 3); }
    // Integer division drops an incomplete last triangle: 7 points give 2 triangles.
    int triangleCount() const { return static_cast<int>(triangles.size() / 3); }
};

NavMeshBakeResult Fail(std::string why) { return {nullptr, std::move(why), 0}; }

// Recast turns coordinates and settings into cell counts; a value that is not finite makes them garbage.
bool AllFinite(std::initializer_list<float> values) {
    return std::ranges::all_of(values, [](float v) { return std::isfinite(v); });
}
bool AllFinite(const std::vector<glm::vec3>& points) {
    return std::ranges::all_of(points, [](glm::vec3 p) { return AllFinite({p.x, p.y, p.z}); });
}

}  // namespace

NavMeshBakeResult BakeNavMesh(const NavMeshGeometry& geometry, const NavMeshBakeSettings& s) {
    if (geometry.walkable.empty()) return Fail("no walkable geometry");
    // The negated tests also refuse NaN. An infinite cell size passes here and is caught by the
    // next check.
    if (!(s.cellSize > 0.f) || !(s.cellHeight > 0.f)) return Fail("cell sizes must be above 0");
    if (!AllFinite({s.cellSize, s.cellHeight, s.agentHeight, s.agentClimb, s.agentSlope, s.erosionRadius, s.minRegionArea}))
        return Fail("the settings must be finite numbers");
    if (!AllFinite(geometry.walkable) || !AllFinite(geometry.blocking))
        return Fail("the geometry has a point that is not a finite number");
    const Indexed walkable(geometry.walkable);
    const Indexed blocking(geometry.blocking);

    rcConfig cfg{};
    cfg.cs = s.cellSize;
    cfg.ch = s.cellHeight;
    cfg.walkableSlopeAngle = s.agentSlope;
    // Clearance rounds up and climb rounds down, so going to voxels does not loosen either limit:
    // with cells 0.02 high, a height of 0.41 is 20.5 cells and becomes 21, while a climb of 0.21
    // is 10.5 cells and becomes 10.
    cfg.walkableHeight = std::max(1, static_cast<int>(std::ceil(s.agentHeight / cfg.ch)));
    cfg.walkableClimb = std::max(0, static_cast<int>(std::floor(s.agentClimb / cfg.ch)));
    cfg.walkableRadius = std::max(0, static_cast<int>(std::ceil(s.erosionRadius / cfg.cs)));
    // The limit is 12 world units, held in cells: 24 for a cell size of 0.5.
    cfg.maxEdgeLen = static_cast<int>(12.f / cfg.cs);
    cfg.maxSimplificationError = 1.3f;
    // Region areas are counted in cells: at a cell size of 0.5, an area of 1 is 4 cells, and the
    // merge threshold is then 16.
    cfg.minRegionArea = static_cast<int>(std::ceil(s.minRegionArea / (cfg.cs * cfg.cs)));
    cfg.mergeRegionArea = cfg.minRegionArea * 4;
    cfg.maxVertsPerPoly = kVertsPerPoly;
    cfg.detailSampleDist = cfg.cs * 6.f;
    cfg.detailSampleMaxError = cfg.ch;
    // Only walkable points set the bounds; blocking triangles are clipped to them when they are
    // rasterised.
    rcCalcBounds(walkable.vertices.data(), walkable.vertexCount(), cfg.bmin, cfg.bmax);
    cfg.bmax[1] += s.agentHeight;  // room above the highest floor
    rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);

    rcContext ctx(false);
    Heightfield solid(rcAllocHeightfield());
    if (!solid || !rcCreateHeightfield(&ctx, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch))
        return Fail("could not allocate the height field");
    // Every triangle starts as not walkable, and the next call changes only those flat enough.
    // Steep ones are still rasterised, so they take up space in the height field.
    std::vector<unsigned char> areas(static_cast<std::size_t>(walkable.triangleCount()), RC_NULL_AREA);
    rcMarkWalkableTriangles(&ctx, cfg.walkableSlopeAngle, walkable.vertices.data(), walkable.vertexCount(),
                            walkable.triangles.data(), walkable.triangleCount(), areas.data());
    if (!rcRasterizeTriangles(&ctx, walkable.vertices.data(), walkable.vertexCount(), walkable.triangles.data(),
                              areas.data(), walkable.triangleCount(), *solid, cfg.walkableClimb))
        return Fail("could not rasterise the walkable geometry");
    // Blocking geometry goes in last: where it overlaps a floor span, the merged span keeps its null area.
    if (blocking.triangleCount() > 0) {
        std::vector<unsigned char> none(static_cast<std::size_t>(blocking.triangleCount()), RC_NULL_AREA);
        if (!rcRasterizeTriangles(&ctx, blocking.vertices.data(), blocking.vertexCount(), blocking.triangles.data(),
                                  none.data(), blocking.triangleCount(), *solid, cfg.walkableClimb))
            return Fail("could not rasterise the blocking geometry");
    }
    // No ledge filter: it would pull the floor back from the board's rim by a cell.
    rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *solid);
    // Takes the walkable area from spans with too little open space above them, such as floor
    // under a low blocker.
    rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *solid);

    Compact compact(rcAllocCompactHeightfield());
    if (!compact || !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid, *compact))
        return Fail("could not build the compact height field");
    // The compact field holds its own copy of what later stages need, so the voxel spans can go
    // early, which lowers peak memory.
    solid.reset();
    if (cfg.walkableRadius > 0 && !rcErodeWalkableArea(&ctx, cfg.walkableRadius, *compact))
        return Fail("could not erode the walkable area");
    // Monotone regions need no distance field: the fastest partition, and most of a rebuild's time
    // goes to it otherwise. Its polygons come out long and thin; the crowd straightens paths over them.
    if (!rcBuildRegionsMonotone(&ctx, *compact, 0, cfg.minRegionArea, cfg.mergeRegionArea))
        return Fail("could not build regions");
    Contours contours(rcAllocContourSet());
    if (!contours || !rcBuildContours(&ctx, *compact, cfg.maxSimplificationError, cfg.maxEdgeLen, *contours))
        return Fail("could not build contours");
    PolyMesh polys(rcAllocPolyMesh());
    if (!polys || !rcBuildPolyMesh(&ctx, *contours, cfg.maxVertsPerPoly, *polys)) return Fail("could not build polygons");
    DetailMesh detail(rcAllocPolyMeshDetail());
    if (!detail || !rcBuildPolyMeshDetail(&ctx, *polys, *compact, cfg.detailSampleDist, cfg.detailSampleMaxError, *detail))
        return Fail("could not build the detail mesh");
    if (polys->npolys == 0) return Fail("no walkable area");
    for (int i = 0; i < polys->npolys; ++i)
        polys->flags[i] = polys->areas[i] == RC_WALKABLE_AREA ? kWalkableFlag : 0;

    // The params borrow the arrays of polys and detail, which must stay alive until
    // dtCreateNavMeshData has copied them into its own block.
    dtNavMeshCreateParams params{};
    params.verts = polys->verts;
    params.vertCount = polys->nverts;
    params.polys = polys->polys;
    params.polyAreas = polys->areas;
    params.polyFlags = polys->flags;
    params.polyCount = polys->npolys;
    params.nvp = polys->nvp;
    params.detailMeshes = detail->meshes;
    params.detailVerts = detail->verts;
    params.detailVertsCount = detail->nverts;
    params.detailTris = detail->tris;
    params.detailTriCount = detail->ntris;
    // These three are in world units, unlike the cell counts in cfg.
    params.walkableHeight = s.agentHeight;
    params.walkableRadius = s.erosionRadius;
    params.walkableClimb = s.agentClimb;
    rcVcopy(params.bmin, polys->bmin);
    rcVcopy(params.bmax, polys->bmax);
    params.cs = cfg.cs;
    params.ch = cfg.ch;
    params.buildBvTree = true;
    unsigned char* data = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&params, &data, &size)) return Fail("could not create the navigation mesh data");
    DetourMeshPtr mesh(dtAllocNavMesh());
    if (!mesh) {
        dtFree(data);
        return Fail("could not allocate the navigation mesh");
    }
    // With DT_TILE_FREE_DATA the mesh takes over the data once init succeeds; until then this
    // function owns it and frees it by hand.
    if (dtStatusFailed(mesh->init(data, size, DT_TILE_FREE_DATA))) {
        dtFree(data);
        return Fail("could not initialise the navigation mesh");
    }
    // MakeNavMesh throws std::bad_alloc on failure, so that case does not arrive as error text in
    // the result.
    return {MakeNavMesh(std::move(mesh)), "", polys->npolys};
}

}  // namespace engine
