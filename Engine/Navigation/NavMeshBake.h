// Baking a navigation mesh from triangle soups: walkable triangles (flat enough ones become floor)
// and blocking triangles (never floor; they cut the floor they stand on).
#pragma once
#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "Engine/Navigation/NavMesh.h"

namespace engine {

struct NavMeshBakeSettings {
    float cellSize = 0.1f;     // horizontal voxel size
    float cellHeight = 0.02f;  // vertical voxel size: how far above its floor the surface may lie
    float agentHeight = 0.4f;  // clearance a floor needs above it
    float agentClimb = 0.2f;   // the highest step that still connects two floors
    float agentSlope = 45.f;   // steepest walkable slope, degrees
    // How far the floor is pulled back from walls and edges. 0: agents keep their radius for
    // avoidance only, so small agents need no small cells.
    float erosionRadius = 0.f;
    float minRegionArea = 0.1f;  // islands smaller than this (square units) are dropped

    template <class List>
    static void Fields(List& f) {
        f("cellSize", &NavMeshBakeSettings::cellSize);
        f("cellHeight", &NavMeshBakeSettings::cellHeight);
        f("agentHeight", &NavMeshBakeSettings::agentHeight);
        f("agentClimb", &NavMeshBakeSettings::agentClimb);
        f("agentSlope", &NavMeshBakeSettings::agentSlope);
        f("erosionRadius", &NavMeshBakeSettings::erosionRadius);
        f("minRegionArea", &NavMeshBakeSettings::minRegionArea);
    }
};

struct NavMeshGeometry {
    std::vector<glm::vec3> walkable;  // three points per triangle
    std::vector<glm::vec3> blocking;
};

struct NavMeshBakeResult {
    std::unique_ptr<NavMesh> mesh;  // nullptr on failure
    std::string error;              // why it failed; "" on success
    int polygonCount = 0;
};

NavMeshBakeResult BakeNavMesh(const NavMeshGeometry& geometry, const NavMeshBakeSettings& settings);

}  // namespace engine
